// The weapon tuning dialog Form2: its table, the three switches that keep a refused text, and the
// 24 boxes that take any text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "core/settings/tuning_table.h"
#include "fake_platform.h"

namespace hv {
namespace {

using test::FakePlatform;

// Checks the tuning dialog at two levels: the static table of fields and sections, and a live
// Session whose boxes are filled through Assign. An assigned text goes into the box, is announced
// to observers, and for the three range-checked switches may then bring up a message that the fake
// platform records. Recorder keeps the announcements in order of arrival, so a test can tell which
// window and field changed and how often. Tests that register one remove it again before it goes
// out of scope.
struct Recorder : SessionObserver {
    std::vector<std::pair<WindowId, int>> fields;
    void fieldChanged(WindowId window, int field) override { fields.emplace_back(window, field); }
};

TEST(TuningTable, SwitchesLengthsAndQuirksOfTheRows) {
    EXPECT_EQ(kTuningDialogCaption,
              "Location Damage / Weapons Firing Rates / Weapons Damage / Weapon Kickback");
    const auto fields = TuningDialogFields();
    ASSERT_EQ(fields.size(), 27u);
    struct Switch {
        std::string_view control, title;
        int maxLength;
    };
    const Switch switches[] = {{"DL1", "Damage Location, Off or On", 0},
                               {"FDD1", "Display Damage Location, Off or On", 1},
                               {"FPEX", "Particle Explosions, Off or On", 0}};
    size_t found = 0;
    for (const FieldSpec& f : fields) {
        SCOPED_TRACE(std::string(f.control));
        EXPECT_TRUE(f.enabled);
        EXPECT_EQ(f.page, -1);
        EXPECT_EQ(f.background, Background::Window);
        EXPECT_FALSE(f.passwordEcho);
        // Stays null for a row that is not one of the three switches, which selects the plain
        // expectations below.
        const Switch* sw = nullptr;
        for (const Switch& s : switches) {
            if (s.control == f.control) sw = &s;
        }
        if (sw == nullptr) {
            EXPECT_EQ(f.check, CheckKind::None);
            EXPECT_EQ(f.maxLength, 0);
            EXPECT_EQ(f.width, BoxWidth::Number);
            continue;
        }
        ++found;
        EXPECT_EQ(f.check, CheckKind::Range);
        EXPECT_EQ(f.range.lower, 0);
        EXPECT_EQ(f.range.upper, 1);
        EXPECT_EQ(f.range.prompt, "Must be 0 or 1");
        EXPECT_EQ(f.range.title, sw->title);
        EXPECT_EQ(f.range.onRefusal, OnRefusal::Keep);
        EXPECT_EQ(f.maxLength, sw->maxLength);
        EXPECT_EQ(f.width, BoxWidth::Switch);
    }
    // The loop alone would not notice a switch that is absent from the table; this count does.
    EXPECT_EQ(found, std::size(switches));

    FakePlatform platform;
    Session session(platform);
    const WindowModel& form2 = session.Form2();
    // FSSWT starts with 17 whatever its tooltip says.
    EXPECT_EQ(form2.text("FSSWT"), "17");
    EXPECT_EQ(form2.spec(form2.at("FSSWT")).tooltip,
              "Wait time, for SuperShot Gun Reload, 5 is Default");
    EXPECT_EQ(form2.spec(form2.at("FWD3")).tooltip, "Super Shot Gun Damage, Default  6 per shot");
    EXPECT_EQ(form2.spec(form2.at("FGD")).tag, "g_damage");
    EXPECT_EQ(form2.text("FGD"), "150");
}

TEST(TuningTable, SectionsCoverTheRowsInOrder) {
    // One section as the dialog lays it out: columns holds the number of rows in each column, and
    // firstOfColumns names the control that starts the column at the same index.
    struct Expected {
        std::string_view heading;
        TuningBand band;
        std::vector<int> columns;
        std::vector<std::string_view> firstOfColumns;
    };
    const Expected expected[] = {
        {"Location Damage", TuningBand::Top, {2}, {"DL1"}},
        {"Weapon Firing Rates", TuningBand::Top, {2, 2, 1}, {"FSWT", "FRLWT", "FBFGWT"}},
        {"", TuningBand::Middle, {2, 2}, {"RLS", "RLSP"}},
        {"Weapons Damage", TuningBand::Bottom, {3, 4, 4}, {"FWD1", "FWD4", "FWD7"}},
        {"Weapon Kickback", TuningBand::RightColumn, {5}, {"FWK2"}},
    };
    const auto sections = TuningSections();
    const auto fields = TuningDialogFields();
    ASSERT_EQ(sections.size(), std::size(expected));
    // Runs on across sections and columns, because the table has no section offsets: the rows must
    // stand in exactly the order they are laid out. The expected columns add up to 2 + 5 + 4 + 11
    // + 5 = 27 rows.
    size_t row = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        const TuningSectionSpec& s = sections[i];
        SCOPED_TRACE(std::string(expected[i].heading));
        EXPECT_EQ(s.heading, expected[i].heading);
        EXPECT_EQ(s.band, expected[i].band);
        // Fatal on a mismatch, since the loop below uses the column index on firstOfColumns as
        // well.
        ASSERT_EQ(std::vector<int>(s.columnRows.begin(), s.columnRows.end()), expected[i].columns);
        for (size_t c = 0; c < s.columnRows.size(); ++c) {
            ASSERT_LT(row, fields.size());
            EXPECT_EQ(fields[row].control, expected[i].firstOfColumns[c]);
            for (int r = 0; r < s.columnRows[c]; ++r, ++row) {
                EXPECT_EQ(fields[row].section, s.heading) << fields[row].control;
            }
        }
    }
    // Rows left over here would belong to no section.
    EXPECT_EQ(row, fields.size());
}

// --- The switches DL1, FDD1 and FPEX ---

struct SwitchCase {
    std::string_view control;
    std::vector<std::string> keys;  // the texts the box holds one after another
    int messages;                   // how many "Must be 0 or 1" messages they show
};

TEST(TuningSwitches, RefusedTextsShowTheirOwnTitleAndStay) {
    const std::string_view titleOf[][2] = {{"DL1", "Damage Location, Off or On"},
                                          {"FDD1", "Display Damage Location, Off or On"},
                                          {"FPEX", "Particle Explosions, Off or On"}};
    // Each text is judged as it arrives, by its leading number. Typing "", "1", "10" gives 0, 1
    // and 10, so one message; "1", "10", "100" gives two. "-" still reads as 0, and the refusal
    // comes with "-1".
    std::vector<SwitchCase> cases = {
        {"DL1", {"2"}, 1},
        {"FPEX", {"", "1", "10"}, 1},  // typed key by key into an emptied box
        {"FPEX", {"1", "10", "100"}, 2},
        {"DL1", {"1", "1e308"}, 1},
        {"DL1", {"1", "&H2"}, 1},
        {"FPEX", {"-", "-1"}, 1},
    };
    for (std::string_view control : {"DL1", "FPEX"}) {
        // Fractions within 0 to 1 pass, and so does text without a number, which counts as 0. The
        // NUL in the last entry ends the parse before the 9 is reached.
        for (const std::string& pass : std::vector<std::string>{
                 "0", "1", "0.5", "1abc", "", "on", "-0", ".9999", "1.0", "&H1", " 1 ", "1e0",
                 "1e-5", std::string("\0" "9", 2)}) {
            cases.push_back({control, {pass}, 0});
        }
        // The value is compared unrounded, so 1.01 and -0.001 are already outside the range.
        for (const char* refused : {"-1", "1.01", "2", "-0.001", "1e1", "999"}) {
            cases.push_back({control, {refused}, 1});
        }
    }
    // FDD1 has a maxLength of 1, so its cases use at most one character.
    for (char digit = '2'; digit <= '9'; ++digit) {
        cases.push_back({"FDD1", {std::string(1, digit)}, 1});
    }
    for (const char* pass : {"0", "1", "", "x", "."}) cases.push_back({"FDD1", {pass}, 0});

    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " <- \"" + c.keys.back() + "\"");
        // A fresh platform and session for each case keep the message count from carrying over.
        FakePlatform platform;
        Session session(platform);
        for (const std::string& key : c.keys) session.Assign(WindowId::Form2, c.control, key);
        // Holds for refused texts as well: OnRefusal::Keep leaves the last text in the box and
        // does not restore the one before it.
        EXPECT_EQ(session.Text(WindowId::Form2, c.control), c.keys.back());
        ASSERT_EQ(static_cast<int>(platform.messages.size()), c.messages);
        std::string_view title;
        for (const auto& row : titleOf) {
            if (row[0] == c.control) title = row[1];
        }
        for (const FakePlatform::Message& m : platform.messages) {
            EXPECT_EQ(m.prompt, "Must be 0 or 1");
            EXPECT_EQ(m.style, msg::OkOnly);
            EXPECT_EQ(m.title, title);
        }
    }
}

// The message is shown while the refused text already stands in the box.
TEST(TuningSwitches, TheMessageComesWithTheNewTextInTheBox) {
    // Reads the box from inside the message call, the one moment at which the order of storing and
    // reporting can be observed. Checking after Assign returns could not tell the two orders
    // apart.
    struct Watching : FakePlatform {
        Session* session = nullptr;
        std::vector<std::string> seen;
        int MsgBox(const std::string& prompt, int style, const std::string& title) override {
            seen.push_back(session->Text(WindowId::Form2, "FPEX"));
            // Passing the call on keeps the fake's own handling and its answer.
            return FakePlatform::MsgBox(prompt, style, title);
        }
    } platform;
    Session session(platform);
    // Session needs the platform when it is built, so the pointer back can only be set afterwards,
    // and it must be set before an Assign that shows a message.
    platform.session = &session;
    session.Assign(WindowId::Form2, "FPEX", "10");
    EXPECT_EQ(platform.seen, std::vector<std::string>{"10"});
    EXPECT_EQ(session.Text(WindowId::Form2, "FPEX"), "10");
}

TEST(TuningSwitches, AKeptRefusedTextChangesNothingElse) {
    FakePlatform platform;
    Session session(platform);
    Recorder recorder;
    session.addObserver(&recorder);
    const int field = session.Form2().at("DL1");
    session.Assign(WindowId::Form2, field, "2");
    // A refused text is still a change of the field, so it is announced, and just once. The
    // assertion is fatal because the next line reads element 0.
    ASSERT_EQ(recorder.fields.size(), 1u);
    EXPECT_EQ(recorder.fields[0], std::make_pair(WindowId::Form2, field));
    EXPECT_EQ(session.Form2().state(field).background, Background::Window);
    // Assigning the same text again is no change and shows nothing.
    session.Assign(WindowId::Form2, field, "2");
    EXPECT_EQ(platform.messages.size(), 1u);
    // The recorder is declared after the session and so is destroyed first; the session must not
    // be left with a pointer to it.
    session.removeObserver(&recorder);
}

// --- The other 24 boxes ---

TEST(TuningBoxes, TheOtherBoxesTakeAnyTextSilently) {
    // Includes values a switch would refuse, an embedded NUL, bytes that are not UTF-8 and a very
    // long run of digits. The box has to return each one byte for byte.
    const std::string texts[] = {"abc", "-1", "", "1e308", "2", "  7  ", "12abc", "0.5",
                                 std::string("\0" "x", 2), "\xC3\xA9\xFF", std::string(10000, '9')};
    FakePlatform platform;
    Session session(platform);
    // A reference to the live model, so the reads below see every later Assign.
    const WindowModel& form2 = session.Form2();
    int plain = 0;
    for (int f = 0; f < form2.size(); ++f) {
        if (form2.spec(f).check != CheckKind::None) continue;
        ++plain;
        SCOPED_TRACE(std::string(form2.spec(f).control));
        for (const std::string& t : texts) {
            session.Assign(WindowId::Form2, f, t);
            EXPECT_EQ(form2.text(f), t);
            EXPECT_EQ(form2.state(f).background, Background::Window);
            EXPECT_TRUE(form2.state(f).enabled);
        }
    }
    // 27 rows less the three switches. It also proves that the loop did not skip its checks.
    EXPECT_EQ(plain, 24);
    EXPECT_TRUE(platform.messages.empty());
}

// --- Form2's FGD is not the main window's FGD ---

TEST(TuningBoxes, TheGrenadeDamageIsNotTheMainWindowsGameFolder) {
    FakePlatform platform;
    Session session(platform);
    // Field indexes are looked up per window. Both windows have a control called FGD, so a name or
    // an index means something only together with its WindowId.
    const int tuningFGD = session.Form2().at("FGD");
    const int mainFGD = session.frmMain().at("FGD");
    EXPECT_EQ(session.Form2().spec(tuningFGD).tag, "g_damage");
    EXPECT_EQ(session.frmMain().spec(mainFGD).tag, "game_dir");
    EXPECT_EQ(session.Text(WindowId::frmMain, "FGD"), "NONE");

    Recorder recorder;
    session.addObserver(&recorder);
    session.Assign(WindowId::Form2, "FGD", "halvorin");
    EXPECT_EQ(session.Text(WindowId::Form2, "FGD"), "halvorin");
    EXPECT_EQ(session.Text(WindowId::frmMain, "FGD"), "NONE");
    // The main window's game folder stays unset and light yellow.
    EXPECT_EQ(session.frmMain().state(mainFGD).background, Background::LightYellow);
    ASSERT_EQ(recorder.fields.size(), 1u);
    EXPECT_EQ(recorder.fields[0], std::make_pair(WindowId::Form2, tuningFGD));

    // Drops the first announcement, so that what follows comes from the main window's Assign
    // alone.
    recorder.fields.clear();
    session.Assign(WindowId::frmMain, "FGD", "baseq2");
    EXPECT_EQ(session.frmMain().state(mainFGD).background, Background::White);
    EXPECT_EQ(session.Text(WindowId::Form2, "FGD"), "halvorin");
    EXPECT_EQ(session.Form2().state(tuningFGD).background, Background::Window);
    // How many announcements arrive is left open; what counts is that none of them names Form2 or
    // another field.
    for (const auto& [window, field] : recorder.fields) {
        EXPECT_EQ(window, WindowId::frmMain);
        EXPECT_EQ(field, mainFGD);
    }
    EXPECT_TRUE(platform.messages.empty());
    session.removeObserver(&recorder);
}

}  // namespace
}  // namespace hv
