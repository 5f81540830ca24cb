// File > "&Run this Server": save, then start quake2.exe of the Quake II folder with the game
// folder, the dedicated switch, the port and the configuration file on its command line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/session.h"

namespace hv {

// File > Save as the menu runs it; the view passes the configuration file's mnuFileSave_Click.
using SaveCommand = std::function<void(Session&)>;

// ASCII letters A-Z to a-z; every other byte, those of non-ASCII letters included, unchanged.
std::string LowerAscii(std::string_view text);

// The part of FFile after its last backslash; all of it without one; empty when it ends in one.
std::string ConfigFileName(std::string_view FFile);

// The server's command line from the boxes' texts: QDIR\quake2.exe, then
// " +set game <FGD> +set dedicated <FDS> +set port <FPORT> +exec <file name>", the game
// folder and the file name lower-cased, nothing quoted, nothing else changed.
CommandLine ServerCommandLine(std::string_view QDIR, std::string_view FGD, std::string_view FDS,
                              std::string_view FPORT, std::string_view FFile);

// runquake2_Click. Runs save first and goes on whatever it did. Without a chosen file it only
// selects the first page. Otherwise it makes QDIR the current folder and starts the server
// there without waiting; a failure of either is reported and the program goes on.
void runquake2_Click(Session& session, const SaveCommand& save);

}  // namespace hv
