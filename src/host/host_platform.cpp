/*
 * Carries out the launcher's requests on the host. Paths in drive-letter form go through one
 * DriveMap, which yields a host path or a reason for refusing, and the dialog, text file and
 * process functions do the rest. Where a caller passes an error string, a failure returns false or
 * null and leaves a sentence there, often the map's reason behind a prefix naming the operation.
 * The map is also shared state: ChangeDirectory moves its current folder, which DriveCurrentFolder
 * reports and StartProcess runs programs in. Without a QApplication, boxes and dialogs answer at
 * once as if dismissed.
 */
#include "host_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "file_dialog.h"
#include "message_box.h"
#include "processes.h"
#include "sound_cues.h"
#include "text_files.h"

namespace hv::host {
namespace {

// False under a plain QCoreApplication and also before any application object exists, since
// qobject_cast of null gives null.
bool HaveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Exactly two characters, so "C:" is bare while "C:\" is an ordinary path.
bool IsBareDrive(const std::string& path) { return path.size() == 2 && DriveLetter(path) != 0; }

// The letter must be lower case, 'a' to 'z': 'c' - 'a' + 'A' is 'C', giving "C:". Callers rule out
// the 0 of "no drive" first, as the sum would then be no letter at all.
std::string DriveName(char letter) {
    return std::string{static_cast<char>(letter - 'a' + 'A'), ':'};
}

// A box belongs to no other window: a window closed while its box is open (the splash at its
// hand-over) would delete the box under the box's own event loop. It only stands over the
// active window, through a link that drops when that window goes; it is then over the whole
// program.
void PlaceOverActiveWindow(QWidget& box) {
    const QWidget* active = QApplication::activeWindow();
    if (!active || !active->windowHandle()) return;
    // winId() forces the native window into being. A box that was not shown yet would otherwise
    // have a null windowHandle() and the link would be skipped silently.
    box.winId();  // the box's own window, for the link
    if (QWindow* window = box.windowHandle()) window->setTransientParent(active->windowHandle());
}

}  // namespace

HostPlatform::HostPlatform(const InstallationFile& file, const QString& startFolder)
    : HostPlatform(file.installation, DriveMap::DrivesOf(file), startFolder) {}

HostPlatform::HostPlatform(const Installation& installation, std::vector<DriveMap::Drive> drives,
                           const QString& startFolder)
    : m_installation(installation),
      m_drives(std::make_unique<DriveMap>(std::move(drives), startFolder)) {}

// Defined here because the header merely declares SoundCues, and the unique_ptr member needs the
// complete type to delete it.
HostPlatform::~HostPlatform() = default;

std::unique_ptr<HostPlatform> HostPlatform::ForRunningProgram() {
    // The application object must exist by now: applicationDirPath() has no folder to give without
    // it.
    return std::make_unique<HostPlatform>(
        LoadInstallationFile(QCoreApplication::applicationDirPath()));
}

int HostPlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
    if (!HaveWidgets()) {
        // Nobody can answer: the answer of a box closed without a choice, never a Yes.
        const auto buttons = StyleOf(style).buttons;
        // Cancel is tried before No: a Yes/No/Cancel box (style 3) answers 2, a Yes/No box (style
        // 4) answers 7, and a box with OK alone answers 1.
        if (buttons.contains(QMessageBox::Cancel)) return AnswerOf(QMessageBox::Cancel);
        return AnswerOf(buttons.contains(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
    }
    auto box = BuildMessageBox(prompt, style, title, nullptr);
    PlaceOverActiveWindow(*box);
    return RunMessageBox(*box);
}

FileDialogResult HostPlatform::ShowFileDialog(const FileDialogRequest& request) {
    // The one result for every way of ending without a file: no widgets, a dismissed dialog, or a
    // file outside the drives. Its flag is the request's cancelError, so the request decides
    // whether that counts as an error.
    const FileDialogResult cancelled{request.cancelError, ""};
    if (!HaveWidgets()) return cancelled;
    auto dialog = BuildFileDialog(request, *m_drives, m_lastFileName, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return cancelled;
    }
    const QString chosen = dialog->selectedFiles().front();
    // The dialog is gone before the message box below can open; chosen is a copy and outlives it.
    dialog.reset();
    const auto path = m_drives->windowsPath(chosen);
    if (!path) {
        MsgBox("The file " + QDir::toNativeSeparators(chosen).toStdString() +
                   " is not on any of the launcher's drives.",
               msg::Critical, request.title);
        return cancelled;
    }
    // Remembered after the path was accepted, so a cancelled or refused choice leaves the earlier
    // name to be offered next time.
    m_lastFileName = QFileInfo(chosen).fileName();
    return FileDialogResult{false, *path};
}

bool HostPlatform::ListsOrdinaryFile(const std::string& path) {
    if (path.empty()) return false;
    std::string error;
    const auto host = m_drives->hostPath(path, error);
    if (!host) return false;
    // The flag comes from the path as given: "C:\QUAKE2\" sets it, "C:\QUAKE2" does not. back()
    // needs the test for an empty path above.
    const bool listFolder = path.back() == '\\' || path.back() == '/';
    // The host:: prefix picks the free function; the plain name would find this member, which
    // hides it. The same holds for the calls of this kind below.
    return host::ListsOrdinaryFile(*host, listFolder);
}

bool HostPlatform::CopyFile(const std::string& from, const std::string& to, std::string& error) {
    const auto fromHost = m_drives->hostPath(from, error);
    if (!fromHost) {
        // The map's reason is still in error here: the right side is built from it before the
        // assignment replaces it.
        error = "Cannot copy " + from + ": " + error;
        return false;
    }
    const auto toHost = m_drives->hostPath(to, error);
    if (!toHost) {
        error = "Cannot copy to " + to + ": " + error;
        return false;
    }
    return host::CopyFile(*fromHost, *toHost, from, to, error);
}

std::unique_ptr<TextInput> HostPlatform::OpenTextInput(const std::string& path,
                                                       std::string& error) {
    const auto host = m_drives->hostPath(path, error);
    if (!host) {
        error = "Cannot read " + path + ": " + error;
        return nullptr;
    }
    return host::OpenTextInput(*host, path, error);
}

bool HostPlatform::WriteTextFile(const std::string& path, std::string_view content,
                                 std::string& error) {
    const auto host = m_drives->hostPath(path, error);
    if (!host) {
        error = "Cannot write " + path + ": " + error;
        return false;
    }
    return host::WriteTextFile(*host, content, path, error);
}

bool HostPlatform::ChangeDirectory(const std::string& path, std::string& error) {
    const auto folder = m_drives->absolute(path, error);
    // Both forms are kept: the host path to look at the folder, the drive form to store. When
    // absolute() fails, hostPath() is not called, so error keeps the first reason.
    const auto host = folder ? m_drives->hostPath(*folder, error) : std::nullopt;
    if (!host) {
        error = "Cannot change to the folder " + path + ": " + error;
        return false;
    }
    if (!QFileInfo(*host).isDir()) {
        error = "Cannot change to the folder " + path + ": it does not exist.";
        return false;
    }
    // Reached after the folder proved to exist; a failed change leaves the current folder as it
    // was.
    m_drives->setCurrentFolder(*folder);
    return true;
}

bool HostPlatform::StartProcess(const CommandLine& line, std::string& error) {
    Launch launch;
    return PlanLaunch(line, *m_drives, launch, error) && StartLaunch(launch, line.program, error);
}

bool HostPlatform::ShellOpen(const std::string& address, std::string& error) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only web pages and mail: the desktop would also run a program named by a file address.
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                     !url.host().isEmpty();
    // A mail address has no host part; the recipient is the path, so "mailto:" alone is refused.
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    if (!url.isValid() || !(web || mail)) {
        error = "The address " + address + " cannot be opened.";
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        error = "No program could open the address " + address + ".";
        return false;
    }
    return true;
}

SoundCues& HostPlatform::sounds() {
    if (!m_sounds) m_sounds = std::make_unique<SoundCues>();
    return *m_sounds;
}

int HostPlatform::WaveDeviceCount() { return sounds().deviceCount(); }

void HostPlatform::PlaySound(const std::string& path) {
    if (sounds().deviceCount() == 0) return;  // no sound system: not even the beep
    std::string error;
    // A path that cannot be mapped is passed on as an empty name, not skipped. The reason is
    // dropped, as this call has no way to return it.
    sounds().play(m_drives->hostPath(path, error).value_or(QString()));
}

std::string HostPlatform::ExecutablePath() {
    if (!QCoreApplication::instance()) return {};
    // An executable outside the drives gives the same empty string as a missing application
    // object.
    return m_drives->windowsPath(QCoreApplication::applicationFilePath()).value_or(std::string());
}

std::vector<std::string> HostPlatform::Drives() {
    std::vector<std::string> out;
    for (const char letter : m_drives->letters()) out.push_back(std::string{letter, ':'});
    return out;
}

bool HostPlatform::DriveCurrentFolder(const std::string& drive, std::string& folder,
                                      std::string& error) {
    const char letter = DriveLetter(drive);
    if (!m_drives->hasDrive(letter)) {
        // With letter 0 the text names no drive and is quoted as given; otherwise the message
        // shows the tidy form, "C:" for 'c'.
        error = "The drive " + (letter ? DriveName(letter) : drive) + " does not exist.";
        return false;
    }
    // The root is asked for with its backslash, because a bare "C:" stands for the drive's current
    // folder. A mapped drive whose root folder is missing is reported as not ready.
    const auto root = m_drives->hostPath(DriveName(letter) + "\\", error);
    if (!root || !QFileInfo(*root).isDir()) {
        error = "The drive " + DriveName(letter) + " is not ready.";
        return false;
    }
    folder = m_drives->currentFolder(letter);
    return true;
}

bool HostPlatform::ResolveFolder(const std::string& path, std::string& resolved,
                                 std::string& error) {
    std::optional<std::string> folder;
    // "C:" resolves to that drive's current folder, perhaps "C:\QUAKE2", and takes its error texts
    // from the drive check. Anything else is made absolute by the map. resolved is written on
    // success alone.
    if (IsBareDrive(path)) {
        std::string current;
        if (!DriveCurrentFolder(path, current, error)) return false;
        folder = current;
    } else {
        folder = m_drives->absolute(path, error);
    }
    const auto host = folder ? m_drives->hostPath(*folder, error) : std::nullopt;
    if (!host) return false;
    const QFileInfo info(*host);
    if (!info.isDir()) {
        error = "The folder " + *folder + " does not exist.";
        return false;
    }
    if (!info.isReadable() || !QDir(*host).isReadable()) {
        error = "The folder " + *folder + " cannot be read.";
        return false;
    }
    resolved = *folder;
    return true;
}

std::vector<std::string> HostPlatform::SubFolders(const std::string& path) {
    std::string error;
    const auto host = m_drives->hostPath(path, error);
    if (!host) return {};
    // Without QDir::Hidden in the filter, hidden folders are left out.
    QStringList names = QDir(*host).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A case-sensitive host can hold both "Maps" and "maps", which compare equal when case is
    // ignored. The exact comparison then puts "Maps" first, so the order does not depend on the
    // host's listing.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<std::string> out;
    out.reserve(size_t(names.size()));
    for (const QString& name : names) out.push_back(name.toStdString());
    return out;
}

}  // namespace hv::host
