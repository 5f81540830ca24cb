// The installation file hvlaunch.ini beside the program: the installation's settings and,
// off Windows, the drive map. Read once at start and never written.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "core/installation.h"

namespace hv::host {

inline constexpr const char* kInstallationFileName = "hvlaunch.ini";

struct InstallationFile {
    struct Drive {
        char letter;       // lower case
        std::string root;  // the host folder as written ("/home/me", "~/games")
    };
    Installation installation;  // [Installation]; each setting empty when absent
    bool hasDrives = false;     // a [Drives] section was present, even an empty one
    std::vector<Drive> drives;  // [Drives], in the order of the file, one per letter
};

// Lines "key=value" under "[section]" headers; section and key names in any letter case;
// blanks around names and values are dropped, and a value in double quotes loses its quotes
// (so that it can begin or end with a blank). Lines starting with ";" or "#" are comments; a
// ";" or "#" inside a value is part of it. The first line of a key counts.
InstallationFile ParseInstallationFile(std::string_view text);

// Reads hvlaunch.ini of the folder; a missing or unreadable file, or one that is not a
// regular file, gives empty settings.
InstallationFile LoadInstallationFile(const QString& programFolder);

}  // namespace hv::host
