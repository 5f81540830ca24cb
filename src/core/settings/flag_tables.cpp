// The flag dialog's tables: members in member order, with their check boxes, member boxes,
// Tags, bit values and initial state.
#include "flag_tables.h"

#include <string>
#include <vector>

namespace hv {
namespace {

// A click writes the row's bit as decimal text into its member box, or 0 when the box is not
// checked, and the click rule then adds up the member texts of the whole group. The bits in a
// table are distinct powers of two, so the sum is also the bit mask: Shotgun (1) and Railgun (128)
// give 129, and all nine rows give 511. A repeated bit would carry into the next one and set the
// wrong flag. Row order fixes the member index, so moving a row renumbers the members.
constexpr FlagMemberSpec kWeaponBansMembers[] = {
    {"Check6", "Shotgun", "WB6", "weapon_shotgun", 1u, false, "0", false},
    {"Check3", "Super Shotgun", "WB3", "weapon_supershotgun", 2u, false, "0", false},
    {"Check5", "Machinegun", "WB5", "weapon_machinegun", 4u, false, "0", false},
    {"Check4", "Chaingun", "WB4", "weapon_chaingun", 8u, false, "0", false},
    {"Check1", "Grenade Launcher", "WB1", "weapon_grenadelauncher", 16u, false, "0", false},
    {"Check2", "Rocket Launcher", "WB2", "weapon_rocketlauncher", 32u, false, "0", false},
    {"Check8", "Hyperblaster", "WB8", "weapon_hyperblaster", 64u, false, "0", false},
    {"Check9", "Railgun", "WB9", "weapon_railgun", 128u, false, "0", false},
    {"Check7", "BFG", "WB7", "weapon_bfg", 256u, false, "0", false},
};
// The bits repeat those of the weapon bans, but the Tags carry an s_ prefix: a Tag is the variable
// name written to the file, and a lookup by Tag needs one member per name.
constexpr FlagMemberSpec kStartWeaponsMembers[] = {
    {"Check24", "Shotgun", "WSW1", "s_weapon_shotgun", 1u, false, "0", false},
    {"Check29", "Super Shotgun", "WSW2", "s_weapon_supershotgun", 2u, false, "0", false},
    {"Check28", "Machinegun", "WSW3", "s_weapon_machinegun", 4u, false, "0", false},
    {"Check27", "Chaingun", "WSW4", "s_weapon_chaingun", 8u, false, "0", false},
    {"Check26", "Grenade Launcher", "WSW5", "s_weapon_grenadelauncher", 16u, false, "0", false},
    {"Check25", "Rocket Launcher", "WSW6", "s_weapon_rocketlauncher", 32u, false, "0", false},
    {"Check31", "Hyperblaster", "WSW7", "s_weapon_hyperblaster", 64u, false, "0", false},
    {"Check30", "Railgun", "WSW8", "s_weapon_railgun", 128u, false, "0", false},
    {"Check32", "BFG", "WSW9", "s_weapon_bfg", 256u, false, "0", false},
};
// These member boxes are enabled, so a text can also be typed into them. It counts by its leading
// number at the next click in the group, even when it is not the row's bit.
constexpr FlagMemberSpec kAmmoBansMembers[] = {
    {"Check79", "Grenades", "AB1", "ab_grenades", 1u, false, "0", true},
    {"Check80", "Shells", "AB2", "ab_shells", 2u, false, "0", true},
    {"Check81", "Bullets", "AB3", "ab_bullets", 4u, false, "0", true},
    {"Check82", "Cells", "AB4", "ab_cells", 8u, false, "0", true},
    {"Check83", "Rockets", "AB5", "ab_rockets", 16u, false, "0", true},
    {"Check84", "Slugs", "AB6", "ab_slugs", 32u, false, "0", true},
};
// The box names skip from WIB6 to WIB8 while the bits go on from 32 to 64, so a bit cannot be
// worked out from a box's number; only the row ties them together.
constexpr FlagMemberSpec kItemBansMembers[] = {
    {"Check10", "Body Armor", "WIB1", "item_armor_body", 1u, false, "0", false},
    {"Check11", "Combat Armor", "WIB2", "item_armor_combat", 2u, false, "0", false},
    {"Check12", "Jacket Armor", "WIB3", "item_armor_jacket", 4u, false, "0", false},
    {"Check13", "Armor Shard", "WIB4", "item_armor_shard", 8u, false, "0", false},
    {"Check14", "Power Screen", "WIB5", "item_power_screen", 16u, false, "0", false},
    {"Check15", "Power Shield", "WIB6", "item_power_shield", 32u, false, "0", false},
    {"Check16", "Quad", "WIB8", "item_quad", 64u, false, "0", false},
    {"Check17", "Invulnerability", "WIB9", "item_invulnerability", 128u, false, "0", false},
    {"Check18", "Silencer", "WIB10", "item_silencer", 256u, false, "0", false},
    {"Check19", "Breather", "WIB11", "item_breather", 512u, false, "0", false},
    {"Check20", "Enviro", "WIB12", "item_enviro", 1024u, false, "0", false},
    {"Check21", "Adrealine", "WIB13", "item_adrenaline", 2048u, false, "0", false},
    {"Check22", "Bandolier", "WIB14", "item_bandolier", 4096u, false, "0", false},
    {"Check23", "Pack", "WIB15", "item_pack", 8192u, false, "0", false},
};
// WSI13 stands third because the rows follow the bits, which match the item bans: Jacket Armor is
// 4 in both tables.
constexpr FlagMemberSpec kStartItemsMembers[] = {
    {"Check33", "Body Armor", "WSI1", "s_item_armor_body", 1u, false, "0", false},
    {"Check34", "Combat Armor", "WSI2", "s_item_armor_combat", 2u, false, "0", false},
    {"Check45", "Jacket Armor", "WSI13", "s_item_armor_jacket", 4u, false, "0", false},
    {"Check35", "Armor Shard", "WSI3", "s_item_armor_shard", 8u, false, "0", false},
    {"Check36", "Power Screen", "WSI4", "s_item_power_screen", 16u, false, "0", false},
    {"Check37", "Power Shield", "WSI5", "s_item_power_shield", 32u, false, "0", false},
    {"Check38", "Quad", "WSI6", "s_item_quad", 64u, false, "0", false},
    {"Check39", "Invulnerability", "WSI7", "s_item_invulnerability", 128u, false, "0", false},
    {"Check40", "Silencer", "WSI8", "s_item_silencer", 256u, false, "0", false},
    {"Check41", "Breather", "WSI9", "s_item_breather", 512u, false, "0", false},
    {"Check42", "Enviro", "WSI10", "s_item_enviro", 1024u, false, "0", false},
    {"Check43", "Adrenaline", "WSI11", "s_item_adrenaline", 2048u, false, "0", false},
    {"Check44", "Bandolier", "WSI12", "s_item_bandolier", 4096u, false, "0", false},
    {"Check46", "Pack", "WSI14", "s_item_pack", 8192u, false, "0", false},
};
// The bits jump from 32768 to 131072, so no check box here yields 65536. Instant Items (16) and
// Teams by Skin (64) start checked, which is why the group's initial total is 80.
constexpr FlagMemberSpec kDmFlagsMembers[] = {
    {"Check47", "No Health", "DMFLAG1", "df_no_health", 1u, false, "0", false},
    {"Check48", "No Items", "DMFLAG2", "df_no_items", 2u, false, "0", false},
    {"Check49", "Weapons Stay", "DMFLAG3", "df_weapons_stay", 4u, false, "0", false},
    {"Check50", "No Falling Dmg", "DMFLAG4", "df_no_falling", 8u, false, "0", false},
    {"Check51", "Instant Items", "DMFLAG5", "df_instant_items", 16u, true, "16", false},
    {"Check52", "Same Level", "DMFLAG6", "df_same_level", 32u, false, "0", false},
    {"Check53", "Teams by Skin", "DMFLAG7", "df_skinteams", 64u, true, "64", false},
    {"Check54", "Teams by Model", "DMFLAG8", "df_modelteams", 128u, false, "0", false},
    {"Check55", "No Friendly Fire", "DMFLAG9", "df_no_friendly_fire", 256u, false, "0", false},
    {"Check56", "Spawn Farthest", "DMFLAG10", "df_spawn_farthest", 512u, false, "0", false},
    {"Check57", "Force Respawn", "DMFLAG11", "df_force_respawn", 1024u, false, "0", false},
    {"Check58", "No Armor", "DMFLAG12", "df_no_armor", 2048u, false, "0", false},
    {"Check59", "Allow Exit", "DMFLAG13", "df_allow_exit", 4096u, false, "0", false},
    {"Check60", "Infinite Ammo", "DMFLAG14", "df_infinite_ammo", 8192u, false, "0", false},
    {"Check61", "Quad Drop", "DMFLAG15", "df_quad_drop", 16384u, false, "0", false},
    {"Check62", "Fixed Fov", "DMFLAG16", "df_fixed_fov", 32768u, false, "0", false},
    {"Check63", "CTF Force Join", "DMFLAG17", "df_ctf_forcejoin", 131072u, false, "0", false},
    {"Check64", "Armor Protect", "DMFLAG18", "df_armor_protect", 262144u, false, "0", false},
    {"Check70", "CTF No Techs", "DMFLAG19", "df_ctf_no_tech", 524288u, false, "0", false},
};
// All five start checked: 1 + 2 + 4 + 8 + 16 = 31, the group's initial total. The start state, the
// initial text and that total are separate constants, so a change to one needs the others changed
// with it; otherwise the total would jump at the first click.
constexpr FlagMemberSpec kBotDetectionMembers[] = {
    {"Check65", "Log Bot", "BOT1", "b_log", 1u, true, "1", false},
    {"Check66", "Kick Bot", "BOT2", "b_kick", 2u, true, "2", false},
    {"Check67", "Notify Other Players", "BOT3", "b_notify", 4u, true, "4", false},
    {"Check68", "Include Impulses", "BOT4", "b_use_impulses", 8u, true, "8", false},
    {"Check69", "Ban", "BOT5", "b_ban", 16u, true, "16", false},
};
// Check85 takes the last row with bit 256, after Check78 with 128, so the full group sums to 511.
constexpr FlagMemberSpec kRuneBansMembers[] = {
    {"Check71", "Strength", "RNS", "br_strength", 1u, false, "0", true},
    {"Check72", "Resist", "RNR", "br_resist", 2u, false, "0", true},
    {"Check73", "Haste", "RNH", "br_haste", 4u, false, "0", true},
    {"Check74", "Regeneration", "RNG", "br_regen", 8u, false, "0", true},
    {"Check75", "Super Jump", "RNJ", "br_jump", 16u, false, "0", true},
    {"Check76", "Liquid", "RNL", "br_liquid", 32u, false, "0", true},
    {"Check77", "Invisibility", "RNI", "br_invis", 64u, false, "0", true},
    {"Check78", "Vampire", "RNV", "br_vampire", 128u, false, "0", true},
    {"Check85", "Speed", "RND", "br_speed", 256u, false, "0", true},
};

// The order must stay that of the header, since a group's position is the index kept in each
// FlagMemberRef. Initial totals are copied as they stand and not summed from the members. Groups
// that share a page take its left and right columns; a group alone on its page is Whole and has no
// heading. The number after the members is how many rows fill the first column: 7 of the 14 item
// bans, 10 of the 19 DM flags. Only the ammo total is enabled, and a number typed there is
// replaced when a click rebuilds the sum.
constexpr FlagGroupSpec kGroups[] = {
    {"WeaponBansGroup", 0, Column::Left, "Weapons Bans", "WBT", "wbanflags", "0", false, "Total",
     kWeaponBansMembers, 9, TotalPlace::RightOfRows, TotalLabelPlace::LeftOf},
    {"AmmoBansGroup", 0, Column::Right, "Ammo Bans", "ABT", "ban_ammo", "0", true, "Total",
     kAmmoBansMembers, 6, TotalPlace::BelowRows, TotalLabelPlace::LeftOf},
    {"ItemBansGroup", 1, Column::Whole, "", "WIBT", "banned_items", "0", false, "Total",
     kItemBansMembers, 7, TotalPlace::BelowRows, TotalLabelPlace::LeftOf},
    {"StartWeaponsGroup", 2, Column::Left, "Starting Weapons", "WSWT", "startweapons", "0", false,
     "Total", kStartWeaponsMembers, 9, TotalPlace::RightOfRows, TotalLabelPlace::Above},
    {"StartItemsGroup", 3, Column::Whole, "", "WSIT", "start_items", "0", false, "Total",
     kStartItemsMembers, 7, TotalPlace::BelowRows, TotalLabelPlace::LeftOf},
    {"DmFlagsGroup", 4, Column::Whole, "", "DMFLAGT", "dmflags", "80", false, "Total DM Flags",
     kDmFlagsMembers, 10, TotalPlace::BelowRows, TotalLabelPlace::LeftOf},
    {"BotDetectionGroup", 5, Column::Left, "Bot Detection", "BOTT", "sv_botdetection", "31", false,
     "Total", kBotDetectionMembers, 5, TotalPlace::BelowRows, TotalLabelPlace::LeftOf},
    // TRB stands right of the rune rows, level with "Speed", under its label.
    {"RuneBansGroup", 5, Column::Right, "Rune Bans", "TRB", "ban_rune", "0", false, "Total",
     kRuneBansMembers, 9, TotalPlace::RightOfRows, TotalLabelPlace::Above},
};

// Fills in what the ammo rows have in common. The label comes first here, while FieldSpec wants
// the box name first, so the arguments change places. No check kind is set, so a text is accepted
// without a range test.
constexpr FieldSpec Ammo(std::string_view label, std::string_view box, std::string_view tag) {
    return FieldSpec{box, kStartingAmmoPage, label, tag, "0", CheckKind::None, RangeSpec{}, "",
                     true, Background::Window, false, 0, BoxWidth::Number, Initial::Literal,
                     kStartingAmmoHeading};
}

constexpr FieldSpec kStartingAmmo[] = {
    Ammo("Shells", "SAS", "sa_shells"),     Ammo("Bullets", "SAB", "sa_bullets"),
    Ammo("Grenades", "SAG", "sa_grenades"), Ammo("Rockets", "SAR", "sa_rockets"),
    Ammo("Slugs", "SASL", "sa_slugs"),      Ammo("Cells", "SAC", "sa_cells"),
};

// The two lists are indexed differently, because fields also holds the totals and the ammo boxes.
// Each earlier group adds one total, so a member's field index is its member index plus its group
// index: AB1 is member 9 in group 1 and therefore field 10.
struct Form1Tables {
    std::vector<FieldSpec> fields;
    std::vector<FlagMemberRef> members;
};

// The static is built once, on the first call, and not changed afterwards, so spans handed out
// over its vectors stay valid. The rows hold string views into literals and own no text. The
// result is 85 members and 99 fields: the members, 8 totals and 6 ammo boxes.
const Form1Tables& Built() {
    static const Form1Tables tables = [] {
        Form1Tables t;
        for (int g = 0; g < static_cast<int>(std::size(kGroups)); ++g) {
            const FlagGroupSpec& group = kGroups[g];
            for (int m = 0; m < static_cast<int>(group.members.size()); ++m) {
                const FlagMemberSpec& member = group.members[m];
                // The check box's caption doubles as the member box's label, and the group
                // supplies the page and heading.
                t.fields.push_back(FieldSpec{member.memberBox, group.page, member.caption,
                                             member.memberTag, member.initialText,
                                             CheckKind::None, RangeSpec{}, "",
                                             member.memberEnabled, Background::Window, false, 0,
                                             BoxWidth::Number, Initial::Literal, group.heading});
                // Pushed in the same pass as the member's field row, which keeps both lists in the
                // same member order.
                t.members.push_back(FlagMemberRef{g, m});
            }
            // The total follows its own members, so a group's boxes stay together in the field
            // list.
            t.fields.push_back(FieldSpec{group.totalBox, group.page, group.totalLabel,
                                         group.totalTag, group.initialTotal, CheckKind::None,
                                         RangeSpec{}, "", group.totalEnabled,
                                         Background::LightYellow, false, 0, BoxWidth::Number,
                                         Initial::Literal, group.heading});
        }
        // Ammo boxes come last and belong to no group, so they get no entry in members and no
        // click changes them.
        t.fields.insert(t.fields.end(), std::begin(kStartingAmmo), std::end(kStartingAmmo));
        return t;
    }();
    return tables;
}

}  // namespace

std::span<const FlagGroupSpec> FlagGroups() { return kGroups; }
std::span<const FieldSpec> StartingAmmoFields() { return kStartingAmmo; }
// Already ends with the starting-ammo rows, so a caller that also walks StartingAmmoFields() meets
// those six twice.
std::span<const FieldSpec> FlagDialogFields() { return Built().fields; }
// The position in this span is the member number that the session's check box calls take.
std::span<const FlagMemberRef> FlagMembers() { return Built().members; }

}  // namespace hv
