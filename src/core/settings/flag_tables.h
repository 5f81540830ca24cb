// The flag dialog Form1 ("Weapons Flags/Item Flags"): eight flag groups whose check boxes sum
// into bit-mask variables, and the six starting-ammo amounts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "field.h"

namespace hv {

struct FlagMemberSpec {
    std::string_view checkBox;   // "Check6"
    std::string_view caption;
    std::string_view memberBox;  // "WB6"
    std::string_view memberTag;
    std::uint32_t bit;
    bool checkedAtStart;
    std::string_view initialText;
    bool memberEnabled;
};

enum class Column : std::uint8_t { Whole, Left, Right };

// Where a group's total box stands against its rows of check boxes and member boxes.
enum class TotalPlace : std::uint8_t { RightOfRows, BelowRows };
// Where the total's label stands against the total box.
enum class TotalLabelPlace : std::uint8_t { LeftOf, Above };

struct FlagGroupSpec {
    std::string_view name;  // "WeaponBansGroup"
    int page;               // page of the flag dialog
    Column column;          // where it stands on a page it shares
    std::string_view heading;  // empty where the page has none
    std::string_view totalBox;
    std::string_view totalTag;
    std::string_view initialTotal;
    bool totalEnabled;
    std::string_view totalLabel;
    std::span<const FlagMemberSpec> members;  // member order
    // View facts. Members stand in rows, top to bottom in member order: the first
    // firstColumnRows of them in one column, the rest in a second column to its right.
    int firstColumnRows;
    TotalPlace totalPlace;
    TotalLabelPlace labelPlace;
};

inline constexpr std::string_view kFlagDialogCaption = "Weapons Flags/Item Flags";
inline constexpr std::array<std::string_view, 6> kFlagPages = {
    "Weapon / Ammo Bans", "Item Bans", "Start Weapons/Ammo", "Start Items", "Dm Flags",
    "Bot / Rune Bans"};
// The page the dialog shows when it is first shown.
inline constexpr int kFlagInitialPage = 1;
// The page of the starting-ammo amounts, and its heading.
inline constexpr int kStartingAmmoPage = 2;
inline constexpr std::string_view kStartingAmmoHeading = "Starting Ammo";

// The eight groups, in the order the groups are told: WeaponBans, AmmoBans, ItemBans,
// StartWeapons, StartItems, DmFlags, BotDetection, RuneBans.
std::span<const FlagGroupSpec> FlagGroups();
std::span<const FieldSpec> StartingAmmoFields();

// Every text box of Form1 as a field row: each group's member boxes then its total, group by
// group, then the six starting-ammo boxes.
std::span<const FieldSpec> FlagDialogFields();

// Every member of every group, flattened in group order: a check box's index in the session.
struct FlagMemberRef {
    int group;   // index into FlagGroups()
    int member;  // index into that group's members
};
std::span<const FlagMemberRef> FlagMembers();

}  // namespace hv
