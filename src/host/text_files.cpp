#include "text_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <functional>

#include "ansi_codec.h"

#include "windows_api.h"

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// Every byte handed to the file is in it and on the disk. Qt's commit() alone does not tell:
// it reports success after a flush that failed on a full disk.
bool ReachedTheDisk(QFileDevice& out, qint64 expected, std::string& reason) {
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        reason = Reason(out);
        return false;
    }
    if (out.size() != expected) {
        reason = "only " + std::to_string(out.size()) + " of " + std::to_string(expected) +
                 " bytes reached the disk.";
        return false;
    }
#ifndef Q_OS_WIN
    // A file system may report a lack of space only when the data goes to the disk.
    if (::fsync(out.handle()) != 0 && errno != EINVAL) {
        reason = qt_error_string(errno).toStdString();
        return false;
    }
#endif
    return true;
}

// The largest old file kept in memory to be put back after a failed write in place; a
// configuration file is a few KiB.
constexpr qint64 kMaxKeptContent = 16 * 1024 * 1024;

bool ReadWhole(const QString& hostPath, QByteArray& content) {
    QFile in(hostPath);
    std::string reason;
    if (!OpenRegularFile(in, reason)) return false;
    content = in.readAll();
    return in.error() == QFileDevice::NoError;
}

// Puts the old content back into a file a failed write in place has emptied or cut.
bool PutBack(const QString& hostPath, const QByteArray& content) {
    QFile out(hostPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    std::string reason;
    return out.write(content) == content.size() && ReachedTheDisk(out, content.size(), reason);
}

// Writes the target through a temporary file of its folder; body writes the content and
// counts the bytes it handed over.
bool ReplaceFile(const QString& hostPath, const std::function<bool(QSaveFile&, qint64&)>& body,
                 const std::string& shown, std::string& error) {
    const QFileInfo target(hostPath);
    if (target.isDir()) {
        error = "Cannot write " + shown + ": it is a folder.";
        return false;
    }
    if (target.exists() && !target.isFile()) {
        error = "Cannot write " + shown + ": it is not a regular file.";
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
    // Only a folder that refuses new files (the temporary one) makes the save write the file
    // in place; its old content is then kept, to be put back should that write fail.
    const bool inPlace = target.exists() && !QFileInfo(target.absolutePath()).isWritable();
    QByteArray oldContent;
    const bool keepsOld =
        inPlace && target.size() <= kMaxKeptContent && ReadWhole(hostPath, oldContent);
    QSaveFile out(hostPath);
    // A folder that refuses the temporary file (read-only) while the file itself may be
    // written: the file is written in place.
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) {
        error = "Cannot write " + shown + ": " + Reason(out);
        return false;
    }
    qint64 handedOver = 0;
    std::string reason;
    bool written = body(out, handedOver);
    if (!written) {
        reason = Reason(out);
    } else {
        written = ReachedTheDisk(out, handedOver, reason);
    }
    if (!written) {
        out.cancelWriting();  // the temporary file goes; the target keeps its content
        // Written in place, the target was emptied: its old content goes back.
        if (keepsOld && !PutBack(hostPath, oldContent))
            reason += " Its old content could not be put back.";
    } else if (out.commit()) {
        return true;
    } else {
        reason = Reason(out);
    }
    error = "Cannot write " + shown + ": " + reason;
    return false;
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
    return file.isFile() && !file.isHidden();
#endif
}

bool OpenRegularFile(QFile& file, std::string& reason) {
    const QFileInfo info(file.fileName());
    if (info.isDir()) {
        reason = "it is a folder.";
        return false;
    }
    if (info.exists() && !info.isFile()) {
        reason = "it is not a regular file.";
        return false;
    }
#ifdef Q_OS_WIN
    if (!file.open(QIODevice::ReadOnly)) {
        reason = Reason(file);
        return false;
    }
    return true;
#else
    // Opened without waiting, and looked at once more, in case something else took the name
    // since: a FIFO would hold open() until a writer comes.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = qt_error_string(errno).toStdString() + ".";
        return false;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = "it is not a regular file.";
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        reason = Reason(file);
        return false;
    }
    return true;
#endif
}

std::unique_ptr<TextInput> OpenTextInput(const QString& hostPath, const std::string& shown,
                                         std::string& error) {
    auto file = std::make_unique<QFile>(hostPath);
    std::string reason;
    if (!OpenRegularFile(*file, reason)) {
        error = "Cannot read " + shown + ": " + reason;
        return nullptr;
    }
    return std::make_unique<FileTextInput>(std::move(file));
}

bool WriteTextFile(const QString& hostPath, std::string_view utf8, const std::string& shown,
                   std::string& error) {
    const std::string bytes = EncodeAnsi(utf8);
    return ReplaceFile(
        hostPath,
        [&](QSaveFile& out, qint64& handedOver) {
            handedOver = qint64(bytes.size());
            return out.write(bytes.data(), handedOver) == handedOver;
        },
        shown, error);
}

bool CopyFile(const QString& fromHost, const QString& toHost, const std::string& shownFrom,
              const std::string& shownTo, std::string& error) {
    if (!QFileInfo::exists(fromHost)) {
        error = "Cannot copy " + shownFrom + ": the file does not exist.";
        return false;
    }
    QFile in(fromHost);
    std::string reason;
    if (!OpenRegularFile(in, reason)) {
        error = "Cannot copy " + shownFrom + ": " + reason;
        return false;
    }
    bool readFailed = false;
    const bool ok = ReplaceFile(
        toHost,
        [&](QSaveFile& out, qint64& handedOver) {
            QByteArray piece;
            while (!(piece = in.read(kPiece)).isEmpty()) {
                if (out.write(piece) != piece.size()) return false;
                handedOver += piece.size();
            }
            readFailed = in.error() != QFileDevice::NoError;
            return !readFailed;
        },
        shownTo, error);
    if (readFailed) error = "Cannot copy " + shownFrom + ": " + Reason(in);
    return ok;
}

}  // namespace hv::host
