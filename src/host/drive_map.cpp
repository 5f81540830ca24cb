/*
 * Translates between Windows paths with drive letters and host paths. absolute resolves a path as
 * text alone, against the current folders; hostPath takes that result and walks the host's disk
 * name by name to find the real letter case; windowsPath goes the other way by picking the drive
 * with the longest matching root. The drives are fixed at construction, and m_roots and m_folders
 * hold the same letters from then on, which the lookups rely on. Only the current folders and the
 * current drive change later, through setCurrentFolder.
 */
#include "drive_map.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace hv::host {
namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kHostCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kHostCase = Qt::CaseSensitive;
#endif

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<std::string> SplitNames(std::string_view s) {
    std::vector<std::string> names;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSeparator(s[i])) ++i;
        size_t j = i;
        while (j < s.size() && !IsSeparator(s[j])) ++j;
        if (j > i) names.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return names;
}

// "." stays where it is, ".." goes up, never above the drive's root.
void AppendNames(std::vector<std::string>& names, const std::vector<std::string>& more) {
    for (const std::string& name : more) {
        if (name == ".") continue;
        if (name == "..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        names.push_back(name);
    }
}

// No names leave just the root, C:\, the one result that ends in a backslash.
std::string Join(char drive, const std::vector<std::string>& names) {
    std::string out{drive, ':', '\\'};
    for (size_t k = 0; k < names.size(); ++k) {
        if (k > 0) out += '\\';
        out += names[k];
    }
    return out;
}

QString Child(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The entry of folder whose name equals name without regard to letter case; empty when none.
QString FindIgnoringCase(const QString& folder, const QString& name) {
    const QStringList entries = EntriesNamed(folder, name);
    return entries.isEmpty() ? QString() : entries.first();
}

QString CleanRoot(const QString& path) {
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (p.size() == 2 && p[1] == QLatin1Char(':')) p += QLatin1Char('/');  // "C:" -> "C:/"
    return p;
}

// The length of root when it is a prefix of path at a name boundary, else -1.
qsizetype PrefixLength(const QString& root, const QString& path) {
    // A root that does not exist has an empty canonical path, which would otherwise count as a
    // prefix of a path that starts with a slash.
    if (root.isEmpty()) return -1;
    if (!path.startsWith(root, kHostCase)) return -1;
    // The name boundary keeps /home/me from claiming /home/mel; a root that ends in a slash
    // carries its boundary itself.
    if (root.endsWith(QLatin1Char('/')) || path.size() == root.size() ||
        path[root.size()] == QLatin1Char('/')) {
        return root.size();
    }
    return -1;
}

}  // namespace

QStringList EntriesNamed(const QString& folder, const QString& name) {
    // Hidden and System are needed to see dot files and dangling links as well, which would
    // otherwise count as not found.
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QStringList found;
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (entry == name) {
            found.prepend(entry);
        } else {
            found.append(entry);
        }
    }
    return found;
}

char DriveLetter(std::string_view drive) {
    if (drive.empty() || !IsLetter(drive[0])) return 0;
    if (drive.size() > 1 && drive[1] != ':') return 0;
    return Lower(drive[0]);
}

DriveMap::DriveMap(std::vector<Drive> drives, const QString& startFolder) {
    for (const Drive& d : drives) {
        const char letter = Lower(d.letter);
        // The first entry of a letter wins; what is not a letter is dropped, so the 0 that
        // DriveLetter returns for no drive is never mapped.
        if (!IsLetter(letter) || m_roots.count(letter)) continue;
        Root root{CleanRoot(d.root), {}};
        root.canonical = QFileInfo(root.path).canonicalFilePath();
        m_roots.emplace(letter, root);
        m_folders[letter] = std::string{Upper(letter), ':', '\\'};
    }
    if (m_roots.empty()) return;
    // C: if there is one, else the lowest letter; this stands when no drive holds the start
    // folder.
    m_current = m_roots.count('c') ? 'c' : m_roots.begin()->first;
    if (auto start = windowsPath(startFolder)) setCurrentFolder(*start);
}

std::vector<DriveMap::Drive> DriveMap::DrivesOf(const InstallationFile& file) {
    std::vector<Drive> drives;
#ifdef Q_OS_WIN
    (void)file;
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absoluteFilePath();  // "C:/"
        if (!root.isEmpty() && root[0].isLetter()) {
            drives.push_back({Lower(static_cast<char>(root[0].toLatin1())), root});
        }
    }
#else
    // A file whose drives section is present but lists none gives no drives: the defaults are for
    // a file without the section.
    if (!file.hasDrives) {
        drives.push_back({'c', QDir::homePath()});
        drives.push_back({'z', QStringLiteral("/")});
        return drives;
    }
    for (const InstallationFile::Drive& d : file.drives) {
        QString root = QString::fromStdString(d.root);
        // Only the user's own home is expanded: ~/games becomes the home folder plus /games, while
        // ~other stays relative and is dropped below.
        if (root == QLatin1String("~") || root.startsWith(QLatin1String("~/"))) {
            root = QDir::homePath() + root.mid(1);
        }
        if (QDir::isAbsolutePath(root)) drives.push_back({d.letter, root});
    }
#endif
    return drives;
}

std::vector<char> DriveMap::letters() const {
    std::vector<char> out;
    for (const auto& [letter, root] : m_roots) out.push_back(letter);
    return out;
}

bool DriveMap::hasDrive(char letter) const { return m_roots.count(Lower(letter)) > 0; }

std::string DriveMap::currentFolder(char letter) const {
    auto it = m_folders.find(Lower(letter));
    return it == m_folders.end() ? std::string() : it->second;
}

// The text is kept as given, without a check beyond its letter, so callers must pass the full
// form: absolute later cuts the first two characters off.
void DriveMap::setCurrentFolder(const std::string& absoluteFolder) {
    const char letter = DriveLetter(absoluteFolder);
    if (!hasDrive(letter)) return;
    m_folders[letter] = absoluteFolder;
    m_current = letter;
}

std::optional<std::string> DriveMap::absolute(std::string_view path, std::string& error) const {
    if (path.empty()) {
        error = "No path was given.";
        return std::nullopt;
    }
    char drive = 0;  // as written
    std::string_view rest = path;
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') {
        drive = path[0];
        rest = path.substr(2);
    } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        error = "Network paths are not supported: " + std::string(path);
        return std::nullopt;
    }
    if (drive == 0) {
        if (m_current == 0) {
            error = "There is no drive.";
            return std::nullopt;
        }
        drive = currentFolder(m_current)[0];
    }
    if (!hasDrive(drive)) {
        error = "The drive " + std::string{Upper(drive), ':'} + " does not exist.";
        return std::nullopt;
    }
    std::vector<std::string> names;
    // With C:\QUAKE2 current, C:maps gives C:\QUAKE2\maps and C: alone gives C:\QUAKE2, while
    // C:\maps ignores the current folder.
    if (rest.empty() || !IsSeparator(rest[0])) {
        // Relative to the drive's current folder, whose letter case it keeps.
        const std::string base = currentFolder(drive);
        AppendNames(names, SplitNames(std::string_view(base).substr(2)));
    }
    AppendNames(names, SplitNames(rest));
    return Join(drive, names);
}

std::optional<QString> DriveMap::hostPath(std::string_view path, std::string& error) const {
    const auto full = absolute(path, error);
    if (!full) return std::nullopt;
    QString host = m_roots.at(Lower((*full)[0])).path;
    bool found = true;
    for (const std::string& part : SplitNames(std::string_view(*full).substr(2))) {
        const QString name = QString::fromStdString(part);
        const QString exact = Child(host, name);
        // isSymLink lets a dangling link count as found, as exists() follows the link. After the
        // first miss the disk is no longer asked: with only QUAKE2 present, quake2\new\a becomes
        // QUAKE2/new/a.
        if (found && !QFileInfo(exact).exists() && !QFileInfo(exact).isSymLink()) {
            const QString other = FindIgnoringCase(host, name);
            if (!other.isEmpty()) {
                host = Child(host, other);
                continue;
            }
            found = false;
        }
        host = exact;
    }
    return host;
}

std::optional<std::string> DriveMap::windowsPath(const QString& hostPath) const {
    if (hostPath.isEmpty()) return std::nullopt;
    const QString path =
        QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(hostPath)).absoluteFilePath());
    char best = 0;
    qsizetype bestLength = -1;
    for (const auto& [letter, root] : m_roots) {
        // Both forms are tried, as a host path may come with the links in the root resolved.
        for (const QString& r : {root.path, root.canonical}) {
            const qsizetype n = PrefixLength(r, path);
            // A tie keeps the earlier, lower letter. With C: on /home/me and Z: on /, /home/me/q
            // matches with lengths 8 and 1 and becomes C:\q.
            if (n > bestLength) {
                best = letter;
                bestLength = n;
            }
        }
    }
    if (best == 0) return std::nullopt;
    QString rest = path.mid(bestLength);
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return std::string{Upper(best), ':', '\\'} + rest.toStdString();
}

}  // namespace hv::host
