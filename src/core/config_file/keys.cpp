/*
 * Builds the two lookup tables that lead the reader from a word of a record to the box or check
 * box it sets. The settings come from the main and tuning windows' field tables plus a few extra
 * names, the entries from the launcher section, the starting ammo and the flag members. Each table
 * is built once, on first use, and is constant afterwards; listing and lookup serve the same rows.
 */
#include "keys.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "../settings/flag_tables.h"
#include "../settings/main_window_table.h"
#include "../settings/tuning_table.h"
#include "window_fields.h"

namespace hv {
namespace {

// Main-window Tags that are no SettingKey: the word-1 commands, the launcher-section entries,
// and setmaster, which the reader knows as master.
constexpr std::string_view kNotSettingKeys[] = {"hostname", "map", "setmaster",
                                                "dedicated", "qdir", "IP"};

// Main-window boxes the reader also knows by another name: the master list as master, and the
// two download switches as older files of the launcher spell them (beside the engine's names).
struct OtherName {
    std::string_view key, control;
};
constexpr OtherName kOtherNames[] = {{"master", "FMS3"},
                                     {"allow_downloads_models", "FAD3"},
                                     {"allow_downloads_players", "FAD4"}};

template <typename Row>
struct Table {
    std::vector<Row> rows;
    std::unordered_map<std::string_view, int> byKey;

    // The row number is taken before the row is appended, so the first key maps to 0. A key that
    // is already present ends the program, so a Tag shared by the main and tuning tables would
    // show at the first lookup. Keys are views, so the Tag texts must outlive the table.
    void add(Row row) {
        if (!byKey.emplace(row.key, static_cast<int>(rows.size())).second) std::abort();
        rows.push_back(row);
    }
    // The pointer stays good because no row is added once the table is built; an unknown key gives
    // null.
    const Row* find(std::string_view key) const {
        const auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : &rows[it->second];
    }
};

const Table<SettingKey>& Settings() {
    static const Table<SettingKey> table = [] {
        Table<SettingKey> t;
        const auto main = MainWindowFields();
        for (int f = 0; f < static_cast<int>(main.size()); ++f) {
            const std::string_view tag = main[f].tag;
            if (tag.empty() || std::ranges::find(kNotSettingKeys, tag) != std::end(kNotSettingKeys)) {
                continue;
            }
            // The loop index is stored as the field number the session uses, so it must count
            // skipped rows too.
            t.add({tag, WindowId::frmMain, f, tag == "game_dir"});
        }
        for (const OtherName& other : kOtherNames) {
            // FMS3 is reached only by "master" here, its own Tag being left out above.
            t.add({other.key, WindowId::frmMain, FieldIndex(WindowId::frmMain, other.control)});
        }
        const auto tuning = TuningDialogFields();
        for (int f = 0; f < static_cast<int>(tuning.size()); ++f) {
            t.add({tuning[f].tag, WindowId::Form2, f});
        }
        return t;
    }();
    return table;
}

const Table<LauncherEntryKey>& Entries() {
    static const Table<LauncherEntryKey> table = [] {
        Table<LauncherEntryKey> t;
        t.add({"qdir", EntryAction::Qdir, WindowId::frmMain, FieldIndex(WindowId::frmMain, "QDIR")});
        t.add({"dedicated", EntryAction::Assign, WindowId::frmMain,
               FieldIndex(WindowId::frmMain, "FDS")});
        t.add({"IP", EntryAction::Address, WindowId::frmMain, FieldIndex(WindowId::frmMain, "IP")});
        for (const FieldSpec& ammo : StartingAmmoFields()) {
            t.add({ammo.tag, EntryAction::Assign, WindowId::Form1,
                   FieldIndex(WindowId::Form1, ammo.control)});
        }
        const auto groups = FlagGroups();
        const auto members = FlagMembers();
        for (int i = 0; i < static_cast<int>(members.size()); ++i) {
            const FlagMemberSpec& m = groups[members[i].group].members[members[i].member];
            // The group and member numbers find the Tag, but the row keeps i, the position in
            // FlagMembers(), which the reader hands to SetCheckState. The field stays -1, as no
            // text box is involved.
            t.add({m.memberTag, EntryAction::Flag, WindowId::Form1, -1, i});
        }
        return t;
    }();
    return table;
}

}  // namespace

std::span<const SettingKey> SettingKeys() { return Settings().rows; }
std::span<const LauncherEntryKey> LauncherEntryKeys() { return Entries().rows; }
const SettingKey* FindSettingKey(std::string_view key) { return Settings().find(key); }
const LauncherEntryKey* FindLauncherEntryKey(std::string_view key) { return Entries().find(key); }

}  // namespace hv
