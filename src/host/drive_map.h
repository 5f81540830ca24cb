// The launcher's drives: each drive letter stands for a host folder (on Windows, the drive
// itself), each drive has a current folder, and one drive is the current drive. Paths come in
// and go out in Windows form (C:\QUAKE2\HALVORIN); relative ones are taken from the current
// folders, as Windows takes them.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installation_file.h"

namespace hv::host {

class DriveMap {
public:
    struct Drive {
        char letter;   // lower case
        QString root;  // the host folder of the drive's root ("/home/me", "/", "C:/")
    };

    // The drives, and the host folder the program starts in: the drive that holds it gets it
    // as its current folder and becomes the current drive; every other drive is at its root.
    DriveMap(std::vector<Drive> drives, const QString& startFolder);

    // Off Windows the [Drives] of the installation file (C: the user's home folder and Z: "/"
    // when the file has no such section); on Windows the system's drives.
    static std::vector<Drive> DrivesOf(const InstallationFile& file);

    std::vector<char> letters() const;
    bool hasDrive(char letter) const;

    // The absolute Windows form of path: "." and ".." taken out, "/" as "\", no trailing
    // backslash except at a drive's root, the letter case as given. Empty (and error set) when
    // the path is empty, is a network path or names a drive that is not mapped.
    std::optional<std::string> absolute(std::string_view path, std::string& error) const;

    // The host path of path. Each folder and file name that does not exist as written is
    // looked up without regard to letter case; from the first name that is not found on,
    // the names are used as written.
    std::optional<QString> hostPath(std::string_view path, std::string& error) const;

    // The Windows form of a host path, through the drive whose root is the longest prefix of
    // it; empty when no drive holds it.
    std::optional<std::string> windowsPath(const QString& hostPath) const;

    char currentDrive() const { return m_current; }  // 0 when there is no drive at all
    std::string currentFolder(char letter) const;    // empty for a drive that is not mapped
    // Makes an absolute folder the current folder of its drive and its drive the current one.
    void setCurrentFolder(const std::string& absoluteFolder);

private:
    struct Root {
        QString path;
        QString canonical;  // the same with links resolved, empty when it does not exist
    };
    std::map<char, Root> m_roots;
    std::map<char, std::string> m_folders;  // current folder of each drive, Windows form
    char m_current = 0;
};

// The entries of a host folder whose names equal name without regard to letter case, in name
// order, the one written exactly as name first.
QStringList EntriesNamed(const QString& folder, const QString& name);

// Lower-case letter of a drive given as "C:", "c" or "C:\...", 0 when there is none.
char DriveLetter(std::string_view drive);

}  // namespace hv::host
