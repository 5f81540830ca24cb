// The reader's key tables, built from the settings tables: SettingKeys (looked up in word 2,
// value in word 3) and LauncherEntryKeys (looked up in word 3 of a "set" record, value in
// word 4). Keys match exactly, letter case included.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "../settings/field.h"

namespace hv {

struct SettingKey {
    std::string_view key;
    WindowId window;
    int field;
    bool gameDir = false;  // game_dir: the directory list follows QDIR\FGD afterwards
};

enum class EntryAction : std::uint8_t {
    Assign,   // the box takes the value: dedicated, the starting-ammo amounts
    Qdir,     // the drive list and QDIR, with Loading_Qdir up
    Address,  // "Use Default" off, then the IP box takes the value
    Flag,     // a number above 0 ticks the member's check box, one not above 0 unticks it
};

struct LauncherEntryKey {
    std::string_view key;
    EntryAction action;
    WindowId window = WindowId::frmMain;
    int field = -1;   // Assign, Qdir, Address
    int member = -1;  // Flag: index into FlagMembers()
};

std::span<const SettingKey> SettingKeys();
std::span<const LauncherEntryKey> LauncherEntryKeys();
const SettingKey* FindSettingKey(std::string_view key);
const LauncherEntryKey* FindLauncherEntryKey(std::string_view key);

}  // namespace hv
