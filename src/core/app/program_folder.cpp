// Get_App_Path, Path_Dir_Part and PlayUiSound.
#include "program_folder.h"

namespace hv {

// Finds the program folder from the running executable's path and builds the cue paths on it.
// PlayUiSound calls Get_App_Path, which cuts the path to length and leaves the folder part to
// Path_Dir_Part.
std::string Path_Dir_Part(std::string_view FullPath) {
    const auto last = FullPath.rfind('\\');
    if (last == std::string_view::npos) return {};
    return std::string(FullPath.substr(0, last + 1));
}

std::string Get_App_Path(Platform& platform) {
    std::string FullPath = platform.ExecutablePath();
    // The module name buffer holds 206 characters with its closing NUL.
    if (FullPath.size() > kModuleNameChars) FullPath.resize(kModuleNameChars);
    // The path is shortened before this search, so only backslashes within the first 205
    // characters count.
    return Path_Dir_Part(FullPath);
}

void PlayUiSound(Platform& platform, std::string_view cueFile) {
    const std::string PathPart = Get_App_Path(platform);
    const int WaveDeviceCount = platform.WaveDeviceCount();
    if (WaveDeviceCount > 0) {
        const std::string AppFilePath = PathPart + std::string(cueFile);
        platform.PlaySound(AppFilePath);
    }
}

}  // namespace hv
