// Starting the launcher's command lines: always an executable with its arguments, never
// through a shell. Off Windows the programs of a Windows command line map to the host's:
// the server, <folder>\quake2.exe, is the Linux engine of that folder in a terminal window
// (quake_server.h); another program given by its path is run itself; notepad.exe is the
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
    // Off Windows, where a server without a terminal writes its output (appended, its input
    // empty); empty: the launcher's own output.
    QString outputFile;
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
