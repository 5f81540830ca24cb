/*
 * Turns the installation file into settings and drives in one forward pass that carries the
 * current section from line to line. LoadInstallationFile decides whether the file may be read and
 * passes its bytes to ParseInstallationFile, which does no reading itself and reports no errors:
 * lines it does not recognise are skipped. Section and key names are lowered before they are
 * compared, while values keep their case.
 */
#include "installation_file.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>

#include "text_files.h"

namespace hv::host {
namespace {

// Big enough for any installation file; a larger one is not ours.
constexpr qint64 kMaxFileSize = 1 << 20;

// The carriage return counts as a blank, so lines of a CRLF file, cut at the line feed, lose it
// here. The result is a view into the caller's text.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: a char above 0x7F may be negative, and std::tolower is undefined for that.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Unquote(std::string_view value) {
    // The size test keeps a lone quote from serving as both ends. One pair is removed, so ""
    // becomes empty.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

}  // namespace

InstallationFile ParseInstallationFile(std::string_view text) {
    InstallationFile file;
    // A UTF-8 byte order mark left in place would become part of the first line and hide a "["
    // there.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    struct Key {
        const char* name;
        std::string Installation::*setting;
        bool seen = false;
    };
    // These names must be lower case, since they are compared with a lowered key.
    Key keys[] = {{"rconpassword", &Installation::RconPassword},
                  {"masterservers", &Installation::MasterServers},
                  {"webhost", &Installation::WebHost},
                  {"bugreportaddress", &Installation::BugReportAddress}};

    std::string section;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // The last line may lack its line feed; everything is then consumed, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            // For "[Drives]" the bracket is at 7, so 6 characters are taken. Without a closing
            // bracket the rest of the line is the name; text after the bracket is ignored.
            section = Lower(Trim(
                line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            if (section == "drives") file.hasDrives = true;
            continue;
        }
        // The first "=" splits the line, so a value may contain more of them.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string name = Lower(Trim(line.substr(0, eq)));
        const std::string value = Unquote(Trim(line.substr(eq + 1)));

        if (section == "installation") {
            for (Key& key : keys) {
                // seen is kept apart from the value: a first line with an empty value also counts
                // and shuts out later ones.
                if (name == key.name && !key.seen) {
                    file.installation.*key.setting = value;
                    key.seen = true;
                }
            }
        } else if (section == "drives") {
            // A line with an empty value does not take its letter; a later line can still set it.
            if (name.size() != 1 || name[0] < 'a' || name[0] > 'z' || value.empty()) continue;
            const bool taken = std::any_of(file.drives.begin(), file.drives.end(),
                                           [&](const auto& d) { return d.letter == name[0]; });
            if (!taken) file.drives.push_back({name[0], value});
        }
    }
    return file;
}

InstallationFile LoadInstallationFile(const QString& programFolder) {
    // Anything but a regular file (a FIFO would hold the start in open()) counts as absent.
    QFile f(QDir(programFolder).filePath(QString::fromLatin1(kInstallationFileName)));
    std::string reason;
    // A file of exactly 1048576 bytes is read; one byte more and it is ignored whole, not cut.
    if (!OpenRegularFile(f, reason) || f.size() > kMaxFileSize) return {};
    // As much as the file holds: a buffer of the largest size would be taken at every start.
    const QByteArray bytes = f.read(f.size());
    return ParseInstallationFile(std::string_view(bytes.constData(), size_t(bytes.size())));
}

}  // namespace hv::host
