#include "text_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <functional>

#include "ansi_codec.h"

#include "windows_api.h"

namespace hv::host {
namespace {

constexpr qint64 kPiece = 64 * 1024;

std::string Reason(const QFileDevice& file) { return file.errorString().toStdString(); }

// A file nobody may write, whether or not this user could write it anyway (root can): its
// mode bits, not the user's access, as the read-only attribute of Windows.
bool IsReadOnly(const QFileInfo& file) {
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !file.isWritable() || !(file.permissions() & anyWrite);
}

class FileTextInput : public TextInput {
public:
    explicit FileTextInput(std::unique_ptr<QFile> file) : m_file(std::move(file)) {}

    bool read(std::string& chunk) override {
        if (m_done) return false;
        m_buffer.resize(size_t(kPiece));
        const qint64 n = m_file->read(m_buffer.data(), kPiece);
        if (n < 0) {
            m_failed = m_done = true;
            return false;
        }
        if (n == 0) {
            m_done = true;
            const size_t before = chunk.size();
            m_decoder.finish(chunk);
            return chunk.size() > before;
        }
        m_decoder.decode(std::string_view(m_buffer.data(), size_t(n)), chunk);
        return true;
    }
    bool failed() const override { return m_failed; }

private:
    std::unique_ptr<QFile> m_file;
    AnsiDecoder m_decoder;
    std::string m_buffer;
    bool m_done = false;
    bool m_failed = false;
};

// Writes the target through a temporary file of its folder; body writes the content.
bool ReplaceFile(const QString& hostPath, const std::function<bool(QSaveFile&)>& body,
                 const std::string& shown, std::string& error) {
    const QFileInfo target(hostPath);
    if (target.isDir()) {
        error = "Cannot write " + shown + ": it is a folder.";
        return false;
    }
    if (target.exists() && IsReadOnly(target)) {
        error = "Cannot write " + shown + ": the file is read-only.";
        return false;
    }
    if (!QFileInfo(target.absolutePath()).isDir()) {
        error = "Cannot write " + shown + ": its folder does not exist.";
        return false;
    }
    QSaveFile out(hostPath);
    if (!out.open(QIODevice::WriteOnly)) {
        error = "Cannot write " + shown + ": " + Reason(out);
        return false;
    }
    if (!body(out)) {
        error = "Cannot write " + shown + ": " + Reason(out);
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        error = "Cannot write " + shown + ": " + Reason(out);
        return false;
    }
    return true;
}

#ifdef Q_OS_WIN
// The listing of Windows itself, which knows the hidden and system attributes and the
// wildcards of a pattern.
bool ListsOrdinaryFileWin(const QString& hostPath, bool listFolder) {
    QString pattern = QDir::toNativeSeparators(hostPath);
    if (listFolder)
        pattern = QDir::toNativeSeparators(QDir(hostPath).filePath(QStringLiteral("*")));
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileExW(reinterpret_cast<const wchar_t*>(pattern.utf16()),
                                   FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) return false;
    constexpr DWORD notOrdinary =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    bool found = false;
    do {
        found = (data.dwFileAttributes & notOrdinary) == 0;
    } while (!found && FindNextFileW(find, &data));
    FindClose(find);
    return found;
}
#endif

}  // namespace

bool ListsOrdinaryFile(const QString& hostPath, bool listFolder) {
#ifdef Q_OS_WIN
    return ListsOrdinaryFileWin(hostPath, listFolder);
#else
    // QDir without Hidden and System lists exactly the regular files whose names do not
    // begin with a dot.
    constexpr auto ordinary = QDir::Files | QDir::NoDotAndDotDot;
    if (listFolder) return !QDir(hostPath).entryList(ordinary).isEmpty();
    const QFileInfo file(hostPath);
    const QString name = file.fileName();
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        return !QDir(file.path()).entryList({name}, ordinary).isEmpty();
    }
    return file.isFile() && !file.isHidden();
#endif
}

std::unique_ptr<TextInput> OpenTextInput(const QString& hostPath, const std::string& shown,
                                         std::string& error) {
    const QFileInfo info(hostPath);
    if (info.isDir()) {
        error = "Cannot read " + shown + ": it is a folder.";
        return nullptr;
    }
    auto file = std::make_unique<QFile>(hostPath);
    if (!file->open(QIODevice::ReadOnly)) {
        error = "Cannot read " + shown + ": " + Reason(*file);
        return nullptr;
    }
    return std::make_unique<FileTextInput>(std::move(file));
}

bool WriteTextFile(const QString& hostPath, std::string_view utf8, const std::string& shown,
                   std::string& error) {
    const std::string bytes = EncodeAnsi(utf8);
    return ReplaceFile(
        hostPath,
        [&](QSaveFile& out) {
            return out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
        },
        shown, error);
}

bool CopyFile(const QString& fromHost, const QString& toHost, const std::string& shownFrom,
              const std::string& shownTo, std::string& error) {
    if (!QFileInfo(fromHost).isFile()) {
        error = "Cannot copy " + shownFrom + ": the file does not exist.";
        return false;
    }
    QFile in(fromHost);
    if (!in.open(QIODevice::ReadOnly)) {
        error = "Cannot copy " + shownFrom + ": " + Reason(in);
        return false;
    }
    bool readFailed = false;
    const bool ok = ReplaceFile(
        toHost,
        [&](QSaveFile& out) {
            QByteArray piece;
            while (!(piece = in.read(kPiece)).isEmpty()) {
                if (out.write(piece) != piece.size()) return false;
            }
            readFailed = in.error() != QFileDevice::NoError;
            return !readFailed;
        },
        shownTo, error);
    if (readFailed) error = "Cannot copy " + shownFrom + ": " + Reason(in);
    return ok;
}

}  // namespace hv::host
