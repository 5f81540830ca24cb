// Starting the launcher's command lines: always an executable with its arguments, never
// through a shell. Off Windows the programs of a Windows command line map to the host's:
// a program given by its path (the server, quake2.exe) is run itself; notepad.exe is the
// desktop's text editor (xdg-open); winhlp32.exe and other bare Windows programs do not exist.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "core/platform.h"
#include "drive_map.h"

namespace hv::host {

struct Launch {
    QString program;          // host path of the executable
    QStringList arguments;    // off Windows
    QString nativeArguments;  // on Windows: the rest of the command line, passed unchanged
    QString folder;           // host path of the working folder: the current folder
};

// How the command line is started; false with a message when it cannot be.
bool PlanLaunch(const CommandLine& line, const DriveMap& drives, Launch& launch,
                std::string& error);

// Starts the planned process without waiting for it.
bool StartLaunch(const Launch& launch, const std::string& shown, std::string& error);

// The tail of a command line as arguments: split on blanks and tabs, quotes and every other
// character taken as they stand.
QStringList SplitOnBlanks(const std::string& tail);

}  // namespace hv::host
