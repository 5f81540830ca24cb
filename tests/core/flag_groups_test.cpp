// The flag dialog Form1: its groups' tables, the check boxes' click rule and RecomputeGroupTotal,
// typed member values of any text, and the dialog's current page.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/session.h"
#include "core/settings/flag_tables.h"
#include "fake_platform.h"

namespace hv {
namespace {

using test::FakePlatform;

// Records what the session tells its observers.
struct Recorder : SessionObserver {
    // Notices are kept in order and with repeats, so the sizes tell how often the session spoke
    // and not just about what.
    std::vector<std::pair<WindowId, int>> fields;
    std::vector<int> checks;
    int flagPages = 0;
    void fieldChanged(WindowId window, int field) override { fields.emplace_back(window, field); }
    void checkChanged(int member) override { checks.push_back(member); }
    void flagPageChanged() override { ++flagPages; }
    // Called between steps, so that what is recorded afterwards belongs to one step.
    void clear() {
        fields.clear();
        checks.clear();
        flagPages = 0;
    }
};

// Each test starts with a new session in its initial state. The platform is declared before the
// session built on it, so it is made first and destroyed last.
class FlagDialog : public ::testing::Test {
protected:
    FakePlatform platform;
    Session session{platform};

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. After a failed
    // lookup the negative index is still returned, so a test that gets here with a wrong name has
    // already failed.
    int member(std::string_view checkBox) const {
        const int m = session.FindCheckBox(checkBox);
        EXPECT_GE(m, 0) << checkBox;
        return m;
    }
    const std::string& text(std::string_view box) const {
        return session.Text(WindowId::Form1, box);
    }
    // Goes through Assign, so the box's own check runs on the text; the total is not recomputed.
    void type(std::string_view box, std::string value) {
        session.Assign(WindowId::Form1, box, std::move(value));
    }
    void setCheck(std::string_view checkBox, int state) {
        session.SetCheckState(member(checkBox), state);
    }

    // FlagMembers is one flat list over all groups. Its entries hold a group index and a place
    // within that group, and the index m used throughout these tests counts in the flat list.
    static const FlagMemberSpec& spec(int m) {
        const FlagMemberRef ref = FlagMembers()[m];
        return FlagGroups()[ref.group].members[ref.member];
    }
    static const FlagGroupSpec& groupOf(int m) { return FlagGroups()[FlagMembers()[m].group]; }
    // After an unknown name the first group is returned, just to have something the reference can
    // point to; the failure is already on record.
    static const FlagGroupSpec& group(std::string_view name) {
        for (const FlagGroupSpec& g : FlagGroups()) {
            if (g.name == name) return g;
        }
        ADD_FAILURE() << "no group " << name;
        return FlagGroups()[0];
    }
    // Every Form1 text, to tell what a step changed.
    std::vector<std::string> snapshot() const {
        // Copies the texts, so the list still shows the old state after the session has changed.
        std::vector<std::string> texts;
        for (int f = 0; f < session.Form1().size(); ++f) texts.push_back(session.Form1().text(f));
        return texts;
    }
};

// --- The tables ---

TEST(FlagTables, GroupsStandOnTheirPagesWithTheirTotals) {
    // The expected layout is written out by hand here, so a change in the program's table cannot
    // also change what it is checked against.
    struct Row {
        std::string_view name;
        int page;
        Column column;
        std::string_view heading, totalBox, totalTag, initialTotal;
        bool totalEnabled;
        std::string_view totalLabel;
        size_t members;
        int firstColumnRows;
        TotalPlace totalPlace;
        TotalLabelPlace labelPlace;
    };
    using enum Column;
    using enum TotalPlace;
    using enum TotalLabelPlace;
    // Rows stand in the table's own order, since they are compared by index. The member counts add
    // up to 85. Where members exceed firstColumnRows they need a second column: 14 with 7 gives 7
    // and 7, 19 with 10 gives 10 and 9. The initial 80 is 16 + 64, and 31 is the sum of all five
    // bot bits.
    const Row rows[] = {
        {"WeaponBansGroup", 0, Left, "Weapons Bans", "WBT", "wbanflags", "0", false, "Total", 9, 9,
         RightOfRows, LeftOf},
        {"AmmoBansGroup", 0, Right, "Ammo Bans", "ABT", "ban_ammo", "0", true, "Total", 6, 6,
         BelowRows, LeftOf},
        {"ItemBansGroup", 1, Whole, "", "WIBT", "banned_items", "0", false, "Total", 14, 7,
         BelowRows, LeftOf},
        {"StartWeaponsGroup", 2, Left, "Starting Weapons", "WSWT", "startweapons", "0", false,
         "Total", 9, 9, RightOfRows, Above},
        {"StartItemsGroup", 3, Whole, "", "WSIT", "start_items", "0", false, "Total", 14, 7,
         BelowRows, LeftOf},
        {"DmFlagsGroup", 4, Whole, "", "DMFLAGT", "dmflags", "80", false, "Total DM Flags", 19, 10,
         BelowRows, LeftOf},
        {"BotDetectionGroup", 5, Left, "Bot Detection", "BOTT", "sv_botdetection", "31", false,
         "Total", 5, 5, BelowRows, LeftOf},
        {"RuneBansGroup", 5, Right, "Rune Bans", "TRB", "ban_rune", "0", false, "Total", 9, 9,
         RightOfRows, Above},
    };
    const auto groups = FlagGroups();
    // Must stop the test on a mismatch, because the loop below indexes rows by the number of
    // groups.
    ASSERT_EQ(groups.size(), std::size(rows));
    for (size_t i = 0; i < groups.size(); ++i) {
        const FlagGroupSpec& g = groups[i];
        const Row& r = rows[i];
        SCOPED_TRACE(std::string(r.name));
        EXPECT_EQ(g.name, r.name);
        EXPECT_EQ(g.page, r.page);
        EXPECT_EQ(g.column, r.column);
        EXPECT_EQ(g.heading, r.heading);
        EXPECT_EQ(g.totalBox, r.totalBox);
        EXPECT_EQ(g.totalTag, r.totalTag);
        EXPECT_EQ(g.initialTotal, r.initialTotal);
        EXPECT_EQ(g.totalEnabled, r.totalEnabled);
        EXPECT_EQ(g.totalLabel, r.totalLabel);
        EXPECT_EQ(g.members.size(), r.members);
        EXPECT_EQ(g.firstColumnRows, r.firstColumnRows);
        EXPECT_EQ(g.totalPlace, r.totalPlace);
        EXPECT_EQ(g.labelPlace, r.labelPlace);
    }
}

TEST(FlagTables, DialogPagesAndStartingAmmo) {
    EXPECT_EQ(kFlagDialogCaption, "Weapons Flags/Item Flags");
    const std::string_view pages[] = {"Weapon / Ammo Bans", "Item Bans", "Start Weapons/Ammo",
                                      "Start Items", "Dm Flags", "Bot / Rune Bans"};
    ASSERT_EQ(kFlagPages.size(), std::size(pages));
    for (size_t p = 0; p < kFlagPages.size(); ++p) EXPECT_EQ(kFlagPages[p], pages[p]);
    // The dialog opens on its second page, not on the first.
    EXPECT_EQ(kFlagPages[kFlagInitialPage], "Item Bans");

    struct Ammo {
        std::string_view label, box, tag;
    };
    // Label, box and tag are compared by place, so the order of the six boxes counts as well as
    // their names.
    const Ammo ammo[] = {{"Shells", "SAS", "sa_shells"},    {"Bullets", "SAB", "sa_bullets"},
                         {"Grenades", "SAG", "sa_grenades"}, {"Rockets", "SAR", "sa_rockets"},
                         {"Slugs", "SASL", "sa_slugs"},      {"Cells", "SAC", "sa_cells"}};
    const auto fields = StartingAmmoFields();
    ASSERT_EQ(fields.size(), std::size(ammo));
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].label, ammo[i].label);
        EXPECT_EQ(fields[i].control, ammo[i].box);
        EXPECT_EQ(fields[i].tag, ammo[i].tag);
        EXPECT_EQ(fields[i].initialText, "0");
        EXPECT_EQ(fields[i].page, kStartingAmmoPage);
        EXPECT_EQ(fields[i].section, "Starting Ammo");
        EXPECT_TRUE(fields[i].enabled);
        // With no check on them, the starting ammo boxes take any text.
        EXPECT_EQ(fields[i].check, CheckKind::None);
    }
}

TEST(FlagTables, EveryCheckBoxBoxAndTagIsThereOnce) {
    const auto groups = FlagGroups();
    // Member boxes and total boxes share one set, and so do their tags, so a total that took a
    // member's name would be caught too.
    std::set<std::string_view> checkBoxes, boxes, tags;
    size_t count = 0;
    for (const FlagGroupSpec& g : groups) {
        EXPECT_TRUE(boxes.insert(g.totalBox).second) << g.totalBox;
        EXPECT_TRUE(tags.insert(g.totalTag).second) << g.totalTag;
        // Starts again for each group: bits must differ within a group, while two groups may use
        // the same ones.
        std::uint32_t seen = 0;
        for (const FlagMemberSpec& m : g.members) {
            ++count;
            EXPECT_TRUE(checkBoxes.insert(m.checkBox).second) << m.checkBox;
            EXPECT_TRUE(boxes.insert(m.memberBox).second) << m.memberBox;
            EXPECT_TRUE(tags.insert(m.memberTag).second) << m.memberTag;
            // One bit each, rising in member order; no member holds 65536.
            EXPECT_EQ(m.bit & (m.bit - 1), 0u) << m.checkBox;
            // The test for a single bit lets 0 pass; the comparison with seen, which starts at 0,
            // rules it out.
            EXPECT_GT(m.bit, seen) << m.checkBox;
            EXPECT_NE(m.bit, 65536u) << m.checkBox;
            seen = m.bit;
        }
    }
    // 85 different names, together with the loop that finds Check1 to Check85, leave no room for a
    // name outside that series.
    EXPECT_EQ(count, 85u);
    for (int n = 1; n <= 85; ++n) {
        EXPECT_TRUE(checkBoxes.count("Check" + std::to_string(n))) << n;
    }
    // The Item Bans boxes skip the number 7.
    EXPECT_FALSE(boxes.count("WIB7"));

    // Form1's boxes: members and total group by group, then the starting ammo.
    const auto fields = FlagDialogFields();
    // That makes 85 members, 8 totals and 6 ammo boxes, 99 in all.
    EXPECT_EQ(fields.size(), count + groups.size() + StartingAmmoFields().size());
    std::set<std::string_view> controls;
    for (const FieldSpec& f : fields) EXPECT_TRUE(controls.insert(f.control).second) << f.control;
}

// Members whose names do not follow their place: each row names a member by its check box.
TEST(FlagTables, MembersOutOfNameOrderKeepTheirPlaceAndBit) {
    // A row finds its member by the check box and then states where it must stand, so the numbers
    // in the names play no part in the check.
    struct Row {
        std::string_view checkBox, group;
        int number;  // in member order, from 1
        std::string_view caption, memberBox, memberTag;
        std::uint32_t bit;
    };
    // The bit follows from the place: member n holds 2 to the power n - 1, as 32 for number 6.
    // From DM flag 17 on it is one power higher, because 65536 is left out, so number 17 holds
    // 131072.
    const Row rows[] = {
        {"Check6", "WeaponBansGroup", 1, "Shotgun", "WB6", "weapon_shotgun", 1},
        {"Check1", "WeaponBansGroup", 5, "Grenade Launcher", "WB1", "weapon_grenadelauncher", 16},
        {"Check7", "WeaponBansGroup", 9, "BFG", "WB7", "weapon_bfg", 256},
        {"Check24", "StartWeaponsGroup", 1, "Shotgun", "WSW1", "s_weapon_shotgun", 1},
        {"Check29", "StartWeaponsGroup", 2, "Super Shotgun", "WSW2", "s_weapon_supershotgun", 2},
        {"Check25", "StartWeaponsGroup", 6, "Rocket Launcher", "WSW6", "s_weapon_rocketlauncher",
         32},
        {"Check31", "StartWeaponsGroup", 7, "Hyperblaster", "WSW7", "s_weapon_hyperblaster", 64},
        {"Check32", "StartWeaponsGroup", 9, "BFG", "WSW9", "s_weapon_bfg", 256},
        {"Check79", "AmmoBansGroup", 1, "Grenades", "AB1", "ab_grenades", 1},
        {"Check84", "AmmoBansGroup", 6, "Slugs", "AB6", "ab_slugs", 32},
        {"Check15", "ItemBansGroup", 6, "Power Shield", "WIB6", "item_power_shield", 32},
        {"Check16", "ItemBansGroup", 7, "Quad", "WIB8", "item_quad", 64},
        {"Check21", "ItemBansGroup", 12, "Adrealine", "WIB13", "item_adrenaline", 2048},
        {"Check23", "ItemBansGroup", 14, "Pack", "WIB15", "item_pack", 8192},
        {"Check45", "StartItemsGroup", 3, "Jacket Armor", "WSI13", "s_item_armor_jacket", 4},
        {"Check35", "StartItemsGroup", 4, "Armor Shard", "WSI3", "s_item_armor_shard", 8},
        {"Check43", "StartItemsGroup", 12, "Adrenaline", "WSI11", "s_item_adrenaline", 2048},
        {"Check46", "StartItemsGroup", 14, "Pack", "WSI14", "s_item_pack", 8192},
        {"Check62", "DmFlagsGroup", 16, "Fixed Fov", "DMFLAG16", "df_fixed_fov", 32768},
        {"Check63", "DmFlagsGroup", 17, "CTF Force Join", "DMFLAG17", "df_ctf_forcejoin", 131072},
        {"Check70", "DmFlagsGroup", 19, "CTF No Techs", "DMFLAG19", "df_ctf_no_tech", 524288},
        {"Check69", "BotDetectionGroup", 5, "Ban", "BOT5", "b_ban", 16},
        {"Check78", "RuneBansGroup", 8, "Vampire", "RNV", "br_vampire", 128},
        {"Check85", "RuneBansGroup", 9, "Speed", "RND", "br_speed", 256},
    };
    FakePlatform platform;
    Session session(platform);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.checkBox));
        const int m = session.FindCheckBox(r.checkBox);
        ASSERT_GE(m, 0);
        const FlagMemberRef ref = FlagMembers()[m];
        const FlagGroupSpec& g = FlagGroups()[ref.group];
        const FlagMemberSpec& s = g.members[ref.member];
        EXPECT_EQ(g.name, r.group);
        // The table counts members from 0, the rows from 1.
        EXPECT_EQ(ref.member + 1, r.number);
        EXPECT_EQ(s.caption, r.caption);
        EXPECT_EQ(s.memberBox, r.memberBox);
        EXPECT_EQ(s.memberTag, r.memberTag);
        EXPECT_EQ(s.bit, r.bit);
        // Both lookups, by check box and by tag, must lead to the same flat index; the
        // configuration tests go by the tag.
        EXPECT_EQ(session.FindMemberTag(r.memberTag), m);
    }
    // One past the last check box: an unknown name gives -1 and raises no error.
    EXPECT_EQ(session.FindCheckBox("Check86"), -1);
    EXPECT_EQ(session.FindMemberTag("wbanflags"), -1);  // totals are not members
}

// --- A fresh dialog ---

TEST_F(FlagDialog, FreshDialogAgreesWithTheRuleWithoutAnyClick) {
    // The initial texts come from the tables and not from a click, so this compares them with what
    // the click rule would have written.
    const auto members = FlagMembers();
    for (int m = 0; m < static_cast<int>(members.size()); ++m) {
        const FlagMemberSpec& s = spec(m);
        SCOPED_TRACE(std::string(s.checkBox));
        EXPECT_EQ(session.CheckState(m), s.checkedAtStart ? Checked : Unchecked);
        EXPECT_EQ(text(s.memberBox), s.checkedAtStart ? std::to_string(s.bit) : "0");
        EXPECT_EQ(s.initialText, text(s.memberBox));
    }
    for (const FlagGroupSpec& g : FlagGroups()) {
        SCOPED_TRACE(std::string(g.name));
        // The total is checked in two ways: as the sum of the member texts, the way a click gets
        // it, and as the bits of the members checked at the start. Both must give the same text,
        // such as 80 for the DM flags.
        double sum = 0;
        std::uint32_t bits = 0;
        for (const FlagMemberSpec& s : g.members) {
            sum += LeadingNumber(text(s.memberBox));
            if (s.checkedAtStart) bits |= s.bit;
        }
        // FormatSum may return no value; a total compared with that is unequal, so a refused sum
        // would fail here as well.
        EXPECT_EQ(text(g.totalBox), FormatSum(sum));
        EXPECT_EQ(text(g.totalBox), std::to_string(bits));
    }
    EXPECT_EQ(text("DMFLAGT"), "80");
    EXPECT_EQ(text("BOTT"), "31");
    for (const FieldSpec& f : StartingAmmoFields()) EXPECT_EQ(text(f.control), "0");
    EXPECT_TRUE(platform.messages.empty());
}

// The table's enabled setting decides who can type. Rune members take typing although their total
// does not, and in the ammo group both do. Colour does not follow it: members stay window-coloured
// and totals light yellow either way.
TEST_F(FlagDialog, OnlyTheAmmoBansAndRuneMembersAndABTCanBeTypedIn) {
    const WindowModel& form1 = session.Form1();
    for (const FlagGroupSpec& g : FlagGroups()) {
        SCOPED_TRACE(std::string(g.name));
        const bool typedMembers = g.name == "AmmoBansGroup" || g.name == "RuneBansGroup";
        for (const FlagMemberSpec& s : g.members) {
            const FieldState& state = form1.state(form1.at(s.memberBox));
            EXPECT_EQ(state.enabled, typedMembers) << s.memberBox;
            EXPECT_EQ(state.background, Background::Window) << s.memberBox;
        }
        const FieldState& total = form1.state(form1.at(g.totalBox));
        EXPECT_EQ(total.enabled, g.name == "AmmoBansGroup");  // TRB stays disabled
        EXPECT_EQ(total.background, Background::LightYellow);
    }
}

// --- The click rule ---

struct Step {
    // The kind decides which fields count: text is read for Type alone, state for Set alone.
    enum Kind { Type, Set } kind;
    std::string_view target;  // a box to type into, or a check box
    std::string text;         // typed text
    int state = Checked;
    // Boxes not named here are not compared after the step, so a scenario has to list each text it
    // cares about.
    std::vector<std::pair<std::string_view, std::string>> expect;  // texts after the step
};
// Shortens the tables below. The box name is kept as a view, so it must outlive the step; string
// literals do.
Step Type(std::string_view box, std::string text,
          std::vector<std::pair<std::string_view, std::string>> expect = {}) {
    // Step::Type is the enumerator; the bare name would mean this function.
    return {Step::Type, box, std::move(text), 0, std::move(expect)};
}
Step Set(std::string_view checkBox, int state,
         std::vector<std::pair<std::string_view, std::string>> expect = {}) {
    return {Step::Set, checkBox, "", state, std::move(expect)};
}

// Steps build on each other within one scenario and start afresh in the next.
struct Scenario {
    std::string_view what;
    std::vector<Step> steps;
};

// A click writes the member's bit or 0 into its box and then adds up the texts of the whole group.
// Typing adds up nothing: AB1 typed as 10 leaves ABT at 0, and ticking Check80 then writes 2 into
// AB2 and 12 into ABT.
TEST_F(FlagDialog, ClicksAndTypedMembersGiveTheirTotals) {
    const Scenario scenarios[] = {
        {"weapon bans add up",
         {Set("Check6", Checked, {{"WB6", "1"}, {"WBT", "1"}}),
          Set("Check7", Checked, {{"WB7", "256"}, {"WBT", "257"}})}},
        {"starting weapons are a group of their own",
         {Set("Check29", Checked, {{"WSW2", "2"}, {"WSWT", "2"}, {"WBT", "0"}})}},
        {"ammo bans", {Set("Check84", Checked, {{"AB6", "32"}, {"ABT", "32"}})}},
        {"Quad on Item Bans skips box 7",
         {Set("Check16", Checked, {{"WIB8", "64"}, {"WIBT", "64"}, {"WSIT", "0"}})}},
        {"Jacket Armor on Start Items",
         {Set("Check33", Checked, {{"WSI1", "1"}, {"WSIT", "1"}}),
          Set("Check45", Checked, {{"WSI13", "4"}, {"WSIT", "5"}})}},
        {"Adrealine and Adrenaline",
         {Set("Check21", Checked, {{"WIB13", "2048"}, {"WIBT", "2048"}}),
          Set("Check43", Checked, {{"WSI11", "2048"}, {"WSIT", "2048"}})}},
        {"No Health from the start",
         {Set("Check47", Checked, {{"DMFLAG1", "1"}, {"DMFLAGT", "81"}})}},
        {"Instant Items off", {Set("Check51", Unchecked, {{"DMFLAG5", "0"}, {"DMFLAGT", "64"}})}},
        {"CTF Force Join adds 131072",
         {Set("Check63", Checked, {{"DMFLAG17", "131072"}, {"DMFLAGT", "131152"}})}},
        {"Kick Bot off", {Set("Check66", Unchecked, {{"BOT2", "0"}, {"BOTT", "29"}})}},
        {"Notify Other Players off", {Set("Check67", Unchecked, {{"BOT3", "0"}, {"BOTT", "27"}})}},
        {"Speed", {Set("Check85", Checked, {{"RND", "256"}, {"TRB", "256"}})}},
        {"grayed writes 0 like unchecked",
         {Set("Check51", Grayed, {{"DMFLAG5", "0"}, {"DMFLAGT", "64"}}),
          Set("Check79", Grayed, {{"AB1", "0"}, {"ABT", "0"}})}},
        {"a grayed click overwrites a typed member",
         {Type("AB1", "9"), Set("Check79", Grayed, {{"AB1", "0"}, {"ABT", "0"}})}},
        {"a state other than 1 counts as unchecked",
         {Set("Check51", 7, {{"DMFLAG5", "0"}, {"DMFLAGT", "64"}})}},
        {"a typed ammo member counts at the next click only",
         {Type("AB1", "10", {{"AB1", "10"}, {"ABT", "0"}}),
          Set("Check80", Checked, {{"AB1", "10"}, {"AB2", "2"}, {"ABT", "12"}})}},
        {"typed 5 and Shells", {Type("AB1", "5"), Set("Check80", Checked, {{"ABT", "7"}})}},
        {"typed ABT stays until the next ammo click",
         {Type("ABT", "100", {{"ABT", "100"}}),
          Set("Check6", Checked, {{"WBT", "1"}, {"ABT", "100"}}),
          Set("Check80", Checked, {{"ABT", "2"}})}},
        {"typed rune member, then the runes' own clicks",
         {Type("RNS", "3", {{"TRB", "0"}}), Set("Check72", Checked, {{"RNR", "2"}, {"TRB", "5"}}),
          Set("Check71", Checked, {{"RNS", "1"}, {"TRB", "3"}}),
          Set("Check71", Unchecked, {{"RNS", "0"}, {"TRB", "2"}})}},
        {"a rune text without a number counts 0",
         {Type("RNS", "abc"), Set("Check72", Checked, {{"RNS", "abc"}, {"TRB", "2"}})}},
        {"12 followed by letters counts 12",
         {Type("RNS", "12abc"), Set("Check72", Checked, {{"TRB", "14"}})}},
        {"a negative member makes a negative total",
         {Type("AB1", "-7"), Set("Check80", Checked, {{"ABT", "-5"}})}},
        {"a fraction keeps its fraction",
         {Type("AB1", "2.5"), Set("Check80", Checked, {{"ABT", "4.5"}}),
          Type("RNS", "0.25"), Set("Check73", Checked, {{"TRB", "4.25"}})}},
        {"setting the same state runs nothing, even against typed members",
         {Set("Check80", Checked, {{"ABT", "2"}}), Type("AB2", "50"),
          Set("Check80", Checked, {{"AB2", "50"}, {"ABT", "2"}}), Type("AB1", "10"),
          Set("Check79", Unchecked, {{"AB1", "10"}, {"ABT", "2"}}),
          Set("Check51", Checked, {{"DMFLAGT", "80"}})}},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(std::string(sc.what));
        // These stand in for the fixture's own pair, so ticks and typed texts of one scenario
        // cannot reach the totals of the next.
        FakePlatform p;
        Session s(p);
        for (size_t i = 0; i < sc.steps.size(); ++i) {
            const Step& step = sc.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1) + " " + std::string(step.target));
            if (step.kind == Step::Type) {
                s.Assign(WindowId::Form1, step.target, step.text);
            } else {
                const int m = s.FindCheckBox(step.target);
                // Must stop here, since a negative index may not be handed to SetCheckState.
                ASSERT_GE(m, 0);
                s.SetCheckState(m, step.state);
                // The state is kept as it was given, 7 or Grayed included, even though the member
                // box then shows 0 as if unchecked.
                EXPECT_EQ(s.CheckState(m), step.state);
            }
            // Compared after each step and not just at the end, so a wrong total that a later
            // click would repair is still seen.
            for (const auto& [box, expected] : step.expect) {
                EXPECT_EQ(s.Text(WindowId::Form1, box), expected) << box;
            }
        }
        // No text and no state in these scenarios may bring up a message box.
        EXPECT_TRUE(p.messages.empty());
    }
}

TEST_F(FlagDialog, SettingTheStateABoxAlreadyHasRunsNothing) {
    // ABT still shows 0 while its members now add up to 50, so a recompute that should not run
    // would be visible in the total.
    type("AB2", "50");  // the total no longer matches the members
    Recorder recorder;
    session.addObserver(&recorder);
    const auto before = snapshot();
    for (int m = 0; m < static_cast<int>(FlagMembers().size()); ++m) {
        session.SetCheckState(m, session.CheckState(m));
    }
    // Texts alone could hide a rewrite with the same value; the empty notice lists below rule that
    // out too.
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(recorder.fields.empty());
    EXPECT_TRUE(recorder.checks.empty());
    // The recorder is a local object and the session outlives it, so it has to be taken off before
    // the test returns.
    session.removeObserver(&recorder);
}

TEST_F(FlagDialog, TypingIntoAMemberBoxChangesNothingElse) {
    Recorder recorder;
    session.addObserver(&recorder);
    // One box of each sort: an ammo member, the ammo total, a rune member and a starting ammo box.
    for (std::string_view box : {"AB3", "ABT", "RNV", "SAR"}) {
        recorder.clear();
        const auto before = snapshot();
        type(box, "25");
        const int field = session.Form1().at(box);
        // Exactly one notice, for the typed box. It must be an ASSERT, because the next line reads
        // the first entry.
        ASSERT_EQ(recorder.fields.size(), 1u) << box;
        EXPECT_EQ(recorder.fields[0], std::make_pair(WindowId::Form1, field));
        auto expected = before;
        // The old texts with this one replaced are the whole expectation, so a change in any other
        // Form1 box fails the comparison.
        expected[field] = "25";
        EXPECT_EQ(snapshot(), expected) << box;
        EXPECT_TRUE(recorder.checks.empty());
    }
    // Typing never moves a tick: a member box with 25 in it can belong to an unticked check box.
    for (int m = 0; m < static_cast<int>(FlagMembers().size()); ++m) {
        EXPECT_EQ(session.CheckState(m), spec(m).checkedAtStart ? Checked : Unchecked);
    }
    session.removeObserver(&recorder);
}

// Every check box of every group: a click and its undo touch only the member's own box and its
// own group's total, and the undo brings both back.
TEST_F(FlagDialog, AClickTouchesOnlyItsMemberAndItsTotalAndUndoingItRestoresThem) {
    Recorder recorder;
    session.addObserver(&recorder);
    for (int m = 0; m < static_cast<int>(FlagMembers().size()); ++m) {
        const FlagMemberSpec& s = spec(m);
        const FlagGroupSpec& g = groupOf(m);
        SCOPED_TRACE(std::string(s.checkBox));
        const int memberField = session.Form1().at(s.memberBox);
        const int totalField = session.Form1().at(g.totalBox);
        const auto before = snapshot();
        const int start = session.CheckState(m);
        // Each member is turned away from its own start state, so those ticked at the start are
        // tested by unticking.
        const int flipped = start == Checked ? Unchecked : Checked;
        const double total = LeadingNumber(before[totalField]);
        // The bit is made a double before the minus, since negating the unsigned value would wrap
        // around to a huge number. For Check51 the change is -16, and the DM total goes from 80 to
        // 64.
        const double change = flipped == Checked ? s.bit : -static_cast<double>(s.bit);

        recorder.clear();
        session.SetCheckState(m, flipped);
        // One click gives one check notice; members of the same group are not reported along with
        // it.
        EXPECT_EQ(recorder.checks, std::vector<int>{m});
        // Says nothing about how many field notices come, only that they stay within the two
        // boxes.
        for (const auto& [window, field] : recorder.fields) {
            EXPECT_EQ(window, WindowId::Form1);
            EXPECT_TRUE(field == memberField || field == totalField) << field;
        }
        auto expected = before;
        expected[memberField] = flipped == Checked ? std::to_string(s.bit) : "0";
        // The optional can be opened without a test because these totals stay far below the limit
        // where FormatSum refuses.
        expected[totalField] = *FormatSum(total + change);
        EXPECT_EQ(snapshot(), expected);

        session.SetCheckState(m, start);
        // Also makes sure that the next member starts from the fresh state, as the loop uses a
        // single session.
        EXPECT_EQ(snapshot(), before);
    }
    // Form1's ABT changed many times in the loop; the main window's box of the same name must have
    // kept its initial text.
    EXPECT_EQ(session.frmMain().text("ABT"), "1");
    EXPECT_TRUE(platform.messages.empty());
    session.removeObserver(&recorder);
}

TEST_F(FlagDialog, AllMembersCheckedGiveTheLargestTotalAndNoneGiveZero) {
    // A group of n consecutive bits gives 2 to the power n less 1: 511 for 9, 16383 for 14. The DM
    // flags reach 1048575 less the missing 65536, which is 983039.
    const std::pair<std::string_view, std::string_view> largest[] = {
        {"WeaponBansGroup", "511"}, {"AmmoBansGroup", "63"},    {"ItemBansGroup", "16383"},
        {"StartWeaponsGroup", "511"}, {"StartItemsGroup", "16383"}, {"DmFlagsGroup", "983039"},
        {"BotDetectionGroup", "31"},  {"RuneBansGroup", "511"}};
    for (const auto& [name, total] : largest) {
        const FlagGroupSpec& g = group(name);
        // Members already ticked are passed over without a recompute; the total is still right
        // because it matched its members from the start.
        for (const FlagMemberSpec& s : g.members) setCheck(s.checkBox, Checked);
        EXPECT_EQ(text(g.totalBox), total) << name;
    }
    // Runs only after all groups are full, so emptying one group while the others still hold their
    // bits shows that no total reaches into another group.
    for (const auto& [name, total] : largest) {
        const FlagGroupSpec& g = group(name);
        for (const FlagMemberSpec& s : g.members) setCheck(s.checkBox, Unchecked);
        EXPECT_EQ(text(g.totalBox), "0") << name;
        for (const FlagMemberSpec& s : g.members) EXPECT_EQ(text(s.memberBox), "0");
    }
}

// --- Typed member values of any text ---

TEST_F(FlagDialog, AnyTypedMemberTextGivesADefinedTotal) {
    // A case types its texts first and then makes one click, so the total shows how those texts
    // are read and added up.
    struct Case {
        std::string_view what;
        // Typed in this order, but the sum takes the members in table order, not in the order of
        // typing.
        std::vector<std::pair<std::string_view, std::string>> typed;
        std::string_view click;  // checked after typing
        std::string_view total;
        std::string expected;    // "41" for ABT, "128" for TRB: the last text stays
    };
    // Longer than any number needs to be, yet worth just 42: leading zeros must not count as size,
    // so the total with AB2's 2 is 44.
    const std::string longZeros = std::string(100000, '0') + "42";
    // Check80 adds 2, Check84 32 and Check73 4. So &H10 gives 16 + 2 = 18, &O17 gives 15 + 2 = 17,
    // and RNS at -200 gives -200 + 4 + 128 = -68. A total is written while its size stays below
    // 1e15: 999999999999997 + 2 still fits, one more does not, and the old text stays.
    const Case cases[] = {
        {"letters", {{"AB1", "abc"}}, "Check80", "ABT", "2"},
        {"empty", {{"AB1", ""}}, "Check80", "ABT", "2"},
        {"number then letters", {{"AB1", "12abc"}}, "Check80", "ABT", "14"},
        {"negative", {{"AB1", "-3"}}, "Check80", "ABT", "-1"},
        {"blanks inside", {{"AB1", " - 1 000"}}, "Check80", "ABT", "-998"},
        {"lone sign", {{"AB1", "-"}}, "Check80", "ABT", "2"},
        {"exponent", {{"AB1", "1.5e1"}}, "Check80", "ABT", "17"},
        {"D exponent", {{"AB1", "1d2"}}, "Check80", "ABT", "102"},
        {"exponent without digits", {{"AB1", "1e"}}, "Check80", "ABT", "3"},
        {"hexadecimal", {{"AB1", "&H10"}}, "Check80", "ABT", "18"},
        {"octal", {{"AB1", "&O17"}}, "Check80", "ABT", "17"},
        {"tiny", {{"AB1", "1e-400"}}, "Check80", "ABT", "2"},
        {"fraction", {{"AB1", "0.1"}}, "Check80", "ABT", "2.1"},
        {"NUL first", {{"AB1", std::string("\0" "5", 2)}}, "Check80", "ABT", "2"},
        {"NUL after a number", {{"AB1", std::string("5\0" "9", 3)}}, "Check80", "ABT", "7"},
        {"non-ASCII", {{"AB1", "\xC3\xA9" "7"}, {"AB3", "\xD9\xA3"}}, "Check80", "ABT", "2"},
        {"invalid UTF-8", {{"AB1", "\xFF\xFE" "1"}}, "Check80", "ABT", "2"},
        {"long digits that fit", {{"AB1", longZeros}}, "Check80", "ABT", "44"},
        {"long digits too large", {{"AB1", std::string(400, '9')}}, "Check80", "ABT", "41"},
        {"overflowing sum", {{"AB1", "1e308"}, {"AB3", "1e308"}}, "Check80", "ABT", "41"},
        {"overflow, then a minus", {{"AB1", "1e308"}, {"AB3", "1e308"}, {"AB4", "-1e308"}},
         "Check80", "ABT", "41"},
        {"infinities of both signs", {{"AB1", "1e999"}, {"AB3", "-1e999"}}, "Check80", "ABT", "41"},
        // The sum runs in member order: the huge values cancel, and what lies between them
        // is lost in the rounding.
        {"huge of both signs cancel", {{"AB1", "1e308"}, {"AB3", "-1e308"}}, "Check84", "ABT",
         "32"},
        {"huge of both signs swallow a bit", {{"AB1", "1e308"}, {"AB3", "-1e308"}}, "Check80",
         "ABT", "0"},
        {"largest sum written", {{"AB1", "999999999999997"}}, "Check80", "ABT", "999999999999999"},
        {"1e15 refused", {{"AB1", "999999999999998"}}, "Check80", "ABT", "41"},
        {"-1e15 refused", {{"AB1", "-1000000000000002"}}, "Check80", "ABT", "41"},
        {"rune letters", {{"RNS", "abc"}}, "Check73", "TRB", "132"},
        {"rune negative", {{"RNS", "-200"}}, "Check73", "TRB", "-68"},
        {"rune overflow", {{"RNS", "1e308"}, {"RND", "1e308"}}, "Check73", "TRB", "128"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what));
        FakePlatform p;
        Session s(p);
        // A mark that none of the sums in the table gives, so 41 afterwards means that the total
        // was left alone.
        s.Assign(WindowId::Form1, "ABT", "41");
        // Ticked before the typing, so the typed texts are first counted at the case's own click.
        // Its 128 is part of each rune sum and is what stays when such a sum is refused.
        s.SetCheckState(s.FindCheckBox("Check78"), Checked);  // TRB "128"
        for (const auto& [box, value] : c.typed) s.Assign(WindowId::Form1, box, value);
        s.SetCheckState(s.FindCheckBox(c.click), Checked);
        EXPECT_EQ(s.Text(WindowId::Form1, c.total), c.expected);
        for (const auto& [box, value] : c.typed) {
            // The clicked member's box is never one of the typed ones, so each typed text must
            // survive the click exactly, NUL and broken UTF-8 included.
            EXPECT_EQ(s.Text(WindowId::Form1, box), value) << box;  // typed texts stay
        }
        EXPECT_TRUE(p.messages.empty());
    }
}

// A refused sum leaves no lasting mark: each click adds up the texts afresh, so the total recovers
// as soon as they fit again.
TEST_F(FlagDialog, ARefusedSumKeepsTheTotalUntilASumCanBeWrittenAgain) {
    type("AB1", "1e308");
    type("AB3", "1e308");
    setCheck("Check80", Checked);
    EXPECT_EQ(text("ABT"), "0");
    // The sum is now finite, 1 + 2 + 1e308, but still far too large to be written, so ABT keeps
    // its text.
    setCheck("Check79", Checked);  // AB1 is 1 again, AB3 still too large
    EXPECT_EQ(text("AB1"), "1");
    EXPECT_EQ(text("ABT"), "0");
    // Member boxes are written even when the total is refused, so AB2 has held its 2 since the
    // first click.
    EXPECT_EQ(text("AB2"), "2");
    setCheck("Check81", Checked);  // AB3 is 4
    // The last huge text is gone, and 1 + 2 + 4 gives 7.
    EXPECT_EQ(text("ABT"), "7");
}

// --- Form1's ABT is not the main window's ABT ---

TEST_F(FlagDialog, TheAmmoBanTotalIsNotTheMainWindowsAntiBotChat) {
    // The same name leads to two boxes, told apart by the window alone; their tags differ, and it
    // is the tags that the configuration file uses.
    const int flagABT = session.Form1().at("ABT");
    const int mainABT = session.frmMain().at("ABT");
    EXPECT_EQ(session.Form1().spec(flagABT).tag, "ban_ammo");
    EXPECT_EQ(session.frmMain().spec(mainABT).tag, "bot_chat");
    EXPECT_EQ(text("ABT"), "0");
    EXPECT_EQ(session.Text(WindowId::frmMain, "ABT"), "1");

    Recorder recorder;
    session.addObserver(&recorder);
    // Out of the main window's 0 to 1: Form1's box takes it without a word.
    type("ABT", "7");
    // The typed 7 is no member and does not enter the sum, so the click replaces it with AB2's 2.
    setCheck("Check80", Checked);
    EXPECT_EQ(text("ABT"), "2");
    EXPECT_EQ(session.Text(WindowId::frmMain, "ABT"), "1");
    EXPECT_TRUE(platform.messages.empty());
    // No notice may name the main window, even though it has a box called ABT too.
    for (const auto& [window, field] : recorder.fields) EXPECT_EQ(window, WindowId::Form1);

    // The main window's box runs its own range check and empties; Form1's stays.
    recorder.clear();
    // 7 lies outside 0 to 1, so the main window's box reports it in one message and is left empty
    // instead of going back to its old 1.
    session.Assign(WindowId::frmMain, mainABT, "7");
    // Has to stop the test when there is no message, since the next line reads the first one.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Anti-Bot Talk, Off or On");
    EXPECT_EQ(session.Text(WindowId::frmMain, "ABT"), "");
    EXPECT_EQ(text("ABT"), "2");
    // The refused text must not stir any box but this one, whichever number of notices the refusal
    // takes.
    for (const auto& [window, field] : recorder.fields) {
        EXPECT_EQ(window, WindowId::frmMain);
        EXPECT_EQ(field, mainABT);
    }
    session.removeObserver(&recorder);
}

// --- The dialog's current page ---

TEST_F(FlagDialog, TheCurrentPageStartsOnItemBansAndIsRemembered) {
    // A new session starts on the initial page; the later checks show that the session itself
    // keeps the choice.
    EXPECT_EQ(session.FlagDialogPage(), kFlagInitialPage);
    Recorder recorder;
    session.addObserver(&recorder);
    session.SetFlagDialogPage(4);
    EXPECT_EQ(session.FlagDialogPage(), 4);
    EXPECT_EQ(recorder.flagPages, 1);
    // Choosing the page that is already current is not a change, so the count of notices stays at
    // 1.
    session.SetFlagDialogPage(4);
    EXPECT_EQ(recorder.flagPages, 1);
    // Clicks and typing leave the page where it was; so does the main window's page.
    setCheck("Check6", Checked);
    type("AB1", "3");
    // The main window has a page of its own; setting it neither moves the dialog's page nor sends
    // the dialog's notice.
    session.SetCurrentPage(0);
    EXPECT_EQ(session.FlagDialogPage(), 4);
    EXPECT_EQ(recorder.flagPages, 1);
    session.removeObserver(&recorder);
}

}  // namespace
}  // namespace hv
