// The View menu's side files: the modification's own text files in the cfg folder beside the
// current configuration file, opened in Notepad.
#pragma once

#include <array>
#include <string_view>

#include "core/session.h"

namespace hv {

// One View menu item: its caption, which is the file it opens, and its control name.
struct SideFileItem {
    std::string_view fileName;
    std::string_view control;
};

// In the order of the View menu.
inline constexpr std::array<SideFileItem, 11> kSideFiles = {{
    {"bot_detected.txt", "Bot_Detected"},
    {"textfilter.cfg", "textfilter"},
    {"help.txt", "help"},
    {"ip_banned.txt", "ip_banned"},
    {"maps_ctf.txt", "maps_ctf"},
    {"maps_dm.txt", "maps_dm"},
    {"motd.txt", "MOTD"},
    {"server.txt", "server"},
    {"user_v.txt", "user_v"},
    {"user_m.txt", "user_m"},
    {"user_o.txt", "user_o"},
}};

inline constexpr std::string_view kNoConfigLoadedPrompt = "You have not loaded a Configuration file";
inline constexpr std::string_view kSideFileMissingPrompt = "That file DOES NOT exist";
inline constexpr std::string_view kFileErrorTitle = "File Error";

// The side file's path: FFile's folder (up to its last backslash), "cfg\", the name.
std::string SideFilePath(std::string_view FFile, std::string_view SideFileName);

// SFiler, run by each View menu item with its file name. Without a chosen configuration file:
// the first page and a "File Error" message. A missing or hidden side file: a "File Error"
// message, nothing created. Otherwise QDIR becomes the current folder and Notepad opens the
// file; a failure of either is reported and the program goes on. FileFound keeps the test.
void SFiler(Session& session, std::string_view SideFileName);

}  // namespace hv
