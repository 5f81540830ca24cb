// The folder pick (Drive2_Change, Dir2_Change) and the colour rule of the critical fields.
#include "folder_rule.h"

#include <cctype>

#include "../session.h"

namespace hv {

// Splits at the last backslash, leaving it out of both parts: "C:\quake2\ctf" gives "C:\quake2"
// and "ctf". The search starts one character before the end, so a closing backslash is no split
// point and "c:\" comes back whole in both parts. The size test keeps size() - 2 from wrapping
// around.
FolderSplit SplitFolderPick(const std::string& path) {
    if (path.size() >= 2) {
        const auto p = path.rfind('\\', path.size() - 2);
        if (p != std::string::npos) return {path.substr(0, p), path.substr(p + 1)};
    }
    return {path, path};
}

bool Session::SetDrive(const std::string& drive, std::string& error) {
    if (drive.empty()) {
        error = "No drive was given.";
        return false;
    }
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])));
    std::string name{letter, ':'};
    std::string folder;
    if (!m_platform.DriveCurrentFolder(name, folder, error)) return false;
    if (name == m_drive) return true;
    m_drive = name;
    // Iterates over a copy, so an observer may add or remove observers during the call.
    const auto observers = m_observers;
    for (SessionObserver* o : observers) o->folderPickChanged();
    // Drive2_Change: the directory list follows the drive to its current folder.
    return SetDirPath(m_drive, error);
}

bool Session::SetDirPath(const std::string& path, std::string& error) {
    std::string resolved;
    if (!m_platform.ResolveFolder(path, resolved, error)) return false;
    // Compares the resolved path, so another spelling of the current folder changes nothing.
    if (resolved == m_dirPath) return true;
    m_dirPath = resolved;
    const auto observers = m_observers;
    for (SessionObserver* o : observers) o->folderPickChanged();
    Dir2_Change();
    return true;
}

void Session::Dir2_Change() {
    if (Loading_Qdir == 1) return;
    // A copy, because the assignments below run rules and observers that could move m_dirPath.
    const std::string path = m_dirPath;
    Assign(WindowId::frmMain, "QDIR", path);
    Assign(WindowId::frmMain, "FGD", path);
    const FolderSplit split = SplitFolderPick(path);
    Assign(WindowId::frmMain, "FGD", split.fgd);
    Assign(WindowId::frmMain, "QDIR", split.qdir);
}

// An empty text or "NONE" leaves the colour as it is, so clearing a field does not undo the white
// here.
void Session::criticalColourRule(WindowId id, int field) {
    const std::string& text = window(id).text(field);
    if (!text.empty() && text != "NONE") SetBackground(id, field, Background::White);
}

}  // namespace hv
