// The program folder (where the sound cues, the help file and the shortcut template lie),
// the folder part of a path, and the sound-cue step every window uses.
#pragma once

#include <string>
#include <string_view>

#include "core/platform.h"

namespace hv {

// The cue files, in the program folder.
namespace cue {
inline constexpr std::string_view hv4a = "hv4a.wav";      // splash load and exit
inline constexpr std::string_view rail = "rail.wav";      // before the flag dialog opens
inline constexpr std::string_view bfg = "bfg.wav";        // before the weapon tuning dialog opens
inline constexpr std::string_view tab = "tab.wav";        // a tab page changes
inline constexpr std::string_view button = "button.wav";  // a dialog's Close, before it hides
}  // namespace cue

// The running executable's path holds at most this many characters; a longer one is cut.
inline constexpr std::size_t kModuleNameChars = 205;

// FullPath up to and including its last backslash; empty when it holds none.
std::string Path_Dir_Part(std::string_view FullPath);

// The program folder with its trailing backslash (C:\QUAKE2\ for C:\QUAKE2\HVLaunch.exe),
// recomputed on each call.
std::string Get_App_Path(Platform& platform);

// Plays a cue of the program folder asynchronously when the computer has a wave output
// device; silent otherwise. The folder and the device count are taken afresh each time.
void PlayUiSound(Platform& platform, std::string_view cueFile);

}  // namespace hv
