// Off Windows, the host's stand-in for the Windows server <QDIR>\quake2.exe: the Linux engine
// of the Quake II folder, told the game folder and the configuration file by their names as
// they stand on disk, and run in a terminal window where the admin sees its console.
#pragma once

#include <string>

#include "processes.h"

namespace hv::host {

// The log a server started without a terminal writes its output to, in its game folder.
inline constexpr char kServerLogName[] = "hvlaunch-server.log";

// Plans the server's command line: line.program is <QDIR>\quake2.exe, launch.folder is already
// the working folder. False with a message when the Quake II folder holds no engine.
bool PlanServer(const CommandLine& line, const DriveMap& drives, Launch& launch,
                std::string& error);

}  // namespace hv::host
