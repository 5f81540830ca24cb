// The sound cue the windows play on their buttons and page changes.
#pragma once

#include <functional>
#include <string>

#include "core/platform.h"

namespace hv::ui {

// Plays a cue file of the program folder ("tab.wav"); the dialogs get it as a callback.
using CueFunction = std::function<void(const std::string& cue)>;

// Until the shell's PlayUiSound is in: the program folder is the executable's folder, and
// nothing plays when there is no wave output device.
inline void PlayCue(Platform& platform, const std::string& cue) {
    const std::string exe = platform.ExecutablePath();
    const auto slash = exe.rfind('\\');
    const std::string folder = slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
    if (platform.WaveDeviceCount() > 0) platform.PlaySound(folder + cue);
}

}  // namespace hv::ui
