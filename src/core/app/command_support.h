// What the menu commands that start outside programs share: the test for a chosen
// configuration file and the report of a failed folder change or start.
#pragma once

#include <string>
#include <string_view>

#include "core/platform.h"

namespace hv {

inline constexpr std::string_view kLauncherTitle = "Halvorin Launcher";

// FFile's text when no configuration file has been chosen: empty or "NONE".
inline bool NoConfigFileChosen(std::string_view FFile) { return FFile.empty() || FFile == "NONE"; }

// A stop-icon message titled "Halvorin Launcher": what failed, then the platform's reason on
// a line of its own. The command stops; the program goes on.
inline void ReportFailure(Platform& platform, const std::string& what, const std::string& reason) {
    platform.MsgBox(reason.empty() ? what : what + "\r" + reason, msg::Critical,
                    std::string(kLauncherTitle));
}

}  // namespace hv
