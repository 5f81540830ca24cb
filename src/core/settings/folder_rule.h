// The Quake II folder and game folder derived from a directory pick.
#pragma once

#include <string>

namespace hv {

struct FolderSplit {
    std::string qdir;  // the picked folder's parent
    std::string fgd;   // the picked folder's last part
};

// Cuts a path at its last backslash, the last character not examined: C:\QUAKE2\HALVORIN gives
// C:\QUAKE2 and HALVORIN; E:\ (no backslash before its last character) gives E:\ in both.
FolderSplit SplitFolderPick(const std::string& path);

}  // namespace hv
