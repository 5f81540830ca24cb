// The main window's settings table and the rules of its boxes: range checks, quoting, the
// server address and "Use Default", the folder pick and the critical fields' colours.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/settings/address_rule.h"
#include "core/settings/folder_rule.h"
#include "core/settings/main_window_table.h"
#include "core/settings/quote_rule.h"
#include "fake_platform.h"

namespace hv {
namespace {

using test::FakePlatform;

// Drives a whole Session on a fake platform, so that a box's rule runs just as it would for a
// user, and then reads back the box text, its colour and the message boxes shown. A change goes in
// through Assign, which runs the range checks and the colour rule, while Leave runs quoting and
// the address check. Rules report through the platform, whose messages pile up until a test clears
// them. Tests of the table, the quote forms, the address check and the folder split call those
// functions directly or build their own session. Every fixture test starts with a fresh platform
// and session.
class MainWindowTest : public ::testing::Test {
protected:
    FakePlatform platform;
    // Declared after the platform because members are built in order and the session needs the
    // platform from its construction on. The first two Installation texts come back as the
    // contents of FRCON2 and FMS3.
    Session session{platform, Installation{"secretpass", "master.example 192.0.2.1", "", ""}};

    void type(std::string_view control, const std::string& text) {
        // Key by key, as the view forwards each keystroke.
        const int field = session.frmMain().at(control);
        // Typing continues from what the box already holds, so a test that wants a clean start has
        // to empty it first.
        std::string now = session.frmMain().text(field);
        for (char c : text) {
            now.push_back(c);
            session.Assign(WindowId::frmMain, field, now);
            // Read back after each key, because a rule may have emptied the box in the meantime.
            // Keeping the local copy instead would put refused text back with the next key.
            now = session.frmMain().text(field);
        }
    }
    const std::string& text(std::string_view control) { return session.frmMain().text(control); }
    // Leaving is an event of its own: Assign alone never quotes a text or checks the address, so
    // tests of those rules have to call this after setting the box.
    void leave(std::string_view control) {
        session.Leave(WindowId::frmMain, session.frmMain().at(control));
    }
};

// Pins the table's totals so that a field added, dropped or moved shows up at once. The pages add
// up to 22 + 29 + 9 + 22 = 82, and so do the checks with 37 + 11 + 1 + 2 + 31; FFile makes the
// 83rd entry.
TEST(MainWindowTable, HoldsTheEightyTwoSettingsAndFFile) {
    const auto fields = MainWindowFields();
    ASSERT_EQ(fields.size(), 83u);
    int perPage[4] = {};
    int range = 0, quoted = 0, shortForm = 0, address = 0, critical = 0, none = 0;
    std::set<std::string_view> controls, tags;
    for (const FieldSpec& f : fields) {
        EXPECT_TRUE(controls.insert(f.control).second) << f.control;
        // FFile takes part in the check for unique control names, but is skipped before its tag,
        // page and check kind are looked at. The two critical fields counted below therefore do
        // not include it.
        if (f.control == "FFile") continue;
        EXPECT_TRUE(tags.insert(f.tag).second) << f.tag;
        // The page number is used directly as an index, so pages have to lie between 0 and 3.
        ++perPage[f.page];
        // There is no default branch: a field whose kind has no case here would raise its page's
        // count but none of the check counts.
        switch (f.check) {
            case CheckKind::Range: ++range; break;
            case CheckKind::Quoted: ++quoted; break;
            case CheckKind::QuotedShort: ++shortForm; break;
            case CheckKind::Address: ++address; break;
            case CheckKind::Critical: ++critical; break;
            case CheckKind::None: ++none; break;
        }
    }
    EXPECT_EQ(perPage[0], 22);
    EXPECT_EQ(perPage[1], 29);
    EXPECT_EQ(perPage[2], 9);
    EXPECT_EQ(perPage[3], 22);
    EXPECT_EQ(range, 37);
    // The two short-form boxes are part of the 11, which leaves nine with the standard form.
    EXPECT_EQ(quoted + shortForm, 11);
    EXPECT_EQ(shortForm, 2);
    EXPECT_EQ(address, 1);
    EXPECT_EQ(critical, 2);
    EXPECT_EQ(none, 31);
}

TEST(MainWindowTable, KeepsTheTagsStoredFilesRelyOn) {
    struct Row {
        std::string_view control, tag;
    };
    // Apart from IP, the tag differs from the control name, so renaming a control must not be
    // carried over to its tag.
    const Row rows[] = {{"IP", "IP"},
                        {"FAD1", "allow_download"},
                        {"FAD2", "allow_download_maps"},
                        {"FAD3", "allow_download_models"},
                        {"FAD4", "allow_download_players"},
                        {"FAD5", "allow_download_sounds"},
                        {"FCT", "ltime"},
                        {"FCT1", "camp_time"},
                        {"FMS3", "setmaster"},
                        {"FSM", "map"},
                        {"ABT", "bot_chat"},
                        {"FGD", "game_dir"}};
    FakePlatform platform;
    Session session(platform);
    for (const Row& r : rows) {
        EXPECT_EQ(session.frmMain().spec(session.frmMain().at(r.control)).tag, r.tag) << r.control;
    }
}

// FHOSTN starts without quotes while FTS1 already has them: initial texts are taken as the table
// gives them, and quoting waits until a box is left.
TEST_F(MainWindowTest, StartsWithTheInitialTextsAndViewFacts) {
    EXPECT_EQ(text("FHOSTN"), "hostname");
    EXPECT_EQ(text("FTS1"), "\"athena\"");
    // Six letters plus two quotes make eight, which shows that the quotes are part of the stored
    // text.
    EXPECT_EQ(text("FTS1").size(), 8u);
    EXPECT_EQ(text("FLOGN"), "\"halvorin/StdLog.log\"");
    EXPECT_EQ(text("FTL"), "\"kicked the living crap out of\"");
    EXPECT_EQ(text("FTM2"), "\"male/\"");
    EXPECT_EQ(text("FPORT"), "27910");
    EXPECT_EQ(text("FFile"), "NONE");
    EXPECT_EQ(text("QDIR"), "NONE");
    EXPECT_EQ(text("IP"), "");
    // The installation's defaults, not values built into the program.
    EXPECT_EQ(text("FRCON2"), "secretpass");
    EXPECT_EQ(text("FMS3"), "master.example 192.0.2.1");
    // A session built without an installation leaves both boxes empty, which proves that the texts
    // above came from the fixture's Installation.
    Session bare(platform);
    EXPECT_EQ(bare.frmMain().text("FRCON2"), "");
    EXPECT_EQ(bare.frmMain().text("FMS3"), "");

    const WindowModel& w = session.frmMain();
    EXPECT_FALSE(w.state(w.at("IP")).enabled);
    EXPECT_EQ(w.state(w.at("IP")).background, Background::LightGrey);
    for (auto c : {"QDIR", "FGD", "FFile"}) {
        EXPECT_FALSE(w.state(w.at(c)).enabled) << c;
        EXPECT_EQ(w.state(w.at(c)).background, Background::LightYellow) << c;
    }
    EXPECT_EQ(w.state(w.at("FTL")).background, Background::White);
    EXPECT_TRUE(w.spec(w.at("FRCON2")).passwordEcho);
    EXPECT_EQ(w.spec(w.at("FRCON2")).tooltip,
              "The remote console password you wish to use, blank or \"\" = NONE");
    EXPECT_EQ(w.spec(w.at("FAD1")).tooltip,
              "1 - Allow Clients to Download support files like PICs textures etc., 0 - Off ");
    EXPECT_EQ(session.CurrentPage(), 2);
    // The switch starts off although the IP box is already disabled and grey. The first
    // SetIpCheck(true) is therefore a real change and runs its rule.
    EXPECT_FALSE(session.ipCheck());
    // Creating the window runs no rule.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindowTest, InitialRangeTextsLieInsideTheirRanges) {
    for (int i = 0; i < session.frmMain().size(); ++i) {
        const FieldSpec& f = session.frmMain().spec(i);
        if (f.check != CheckKind::Range) continue;
        // Emptying the box first makes the next assignment a real change of text, not a repeat of
        // what is already there. The empty text must itself pass without a message, as the final
        // check covers both steps.
        session.Assign(WindowId::frmMain, i, "");
        session.Assign(WindowId::frmMain, i, std::string(f.initialText));
        EXPECT_EQ(session.frmMain().text(i), f.initialText) << f.control;
    }
    EXPECT_TRUE(platform.messages.empty());
}

struct RangeCase {
    std::string control;
    std::string typed;  // typed key by key when it starts with '~', else assigned whole
    std::string after;  // the box's text afterwards
    // Counts the messages of this case alone, since the list is cleared just before the text goes
    // in.
    int messages;
};

// The check judges the number at the start of the text and leaves an accepted text exactly as
// typed. In FDM, 1abc counts as 1 and stays, 2x counts as 2 and is emptied, and abc stays because
// it has no number to refuse. Exponents count too: 1e3 is refused although its first digit alone
// would pass. Fractions are not rounded away, so 0.5 stays and 1.5 goes, and &H marks a
// hexadecimal number.
TEST_F(MainWindowTest, RangeChecksRefuseAndEmptyWhatLiesOutside) {
    const RangeCase cases[] = {
        {"FDM", "~10", "", 1},     {"FDM", "~-1", "", 1},     {"FDM", "-1", "", 1},
        {"FDM", "~1", "1", 0},     {"FDM", "~-", "-", 0},     {"FDM", "~0.5", "0.5", 0},      {"FDM", "0.5", "0.5", 0},
        {"FDM", "1.5", "", 1},     {"FDM", "abc", "abc", 0},  {"FDM", "on", "on", 0},
        {"FDM", "yes", "yes", 0},  {"FDM", "1abc", "1abc", 0}, {"FDM", "2x", "", 1},
        {"FDM", " 1", " 1", 0},    {"FDM", "1e3", "", 1},     {"FHC1", "8", "8", 0},
        {"FPUBLIC", "8", "", 1},   {"FHC1", "9", "", 1},      {"VM", "9", "9", 0},
        {"VM", "10", "", 1},       {"FHC1", "10", "", 1},     {"FSH", "9", "", 1},
        {"ABT", "-1", "", 1},      {"FDS", "1e999", "", 1},   {"FDS", "&H1", "&H1", 0},
        {"FDS", "&H2", "", 1},
    };
    for (const RangeCase& c : cases) {
        session.Assign(WindowId::frmMain, c.control, "");
        // Cleared after the box is emptied and before the text under test, so that nothing from
        // the setup or the previous case is counted.
        platform.messages.clear();
        if (!c.typed.empty() && c.typed[0] == '~') {
            // For ~10 the first key leaves 1, which is accepted, and the second makes 10, which is
            // refused and emptied with one message. For ~-1 the lone minus sign has to survive the
            // first key, or a negative number could never be typed far enough to be refused.
            type(c.control, c.typed.substr(1));
        } else {
            session.Assign(WindowId::frmMain, c.control, c.typed);
        }
        EXPECT_EQ(text(c.control), c.after) << c.control << " typed " << c.typed;
        EXPECT_EQ(static_cast<int>(platform.messages.size()), c.messages)
            << c.control << " typed " << c.typed;
    }
}

TEST_F(MainWindowTest, RangeMessagesCarryTheirPromptsAndTitles) {
    session.Assign(WindowId::frmMain, "FDM", "2");
    session.Assign(WindowId::frmMain, "FHC1", "9");
    session.Assign(WindowId::frmMain, "VM", "12");
    session.Assign(WindowId::frmMain, "FAM", "3");
    // Stops the test here if a message is absent, because the lines below index the list without
    // checking its size.
    ASSERT_EQ(platform.messages.size(), 4u);
    EXPECT_EQ(platform.messages[0].prompt, "Must be 0 or 1");
    EXPECT_EQ(platform.messages[0].title, "DeathMatch, Off or On");
    EXPECT_EQ(platform.messages[0].style, msg::OkOnly);
    EXPECT_EQ(platform.messages[1].prompt, "Must be 0 - 8");
    EXPECT_EQ(platform.messages[1].title, "Laser Grapple ColorAllow, 1 - 8");
    // VM's two texts are the other way round.
    EXPECT_EQ(platform.messages[2].prompt,
              "One Weapon Voosh-Mode 0 - Off, check other possible values by the text");
    EXPECT_EQ(platform.messages[2].title, "Must be 0 - 9");
    EXPECT_EQ(platform.messages[3].title, "Allow, Admin Menus for Remote Operators, Off or On");
}

TEST_F(MainWindowTest, TheEmptyingIsANestedChangeThatShowsNoSecondMessage) {
    struct Recorder : SessionObserver {
        const Session* s;
        std::vector<std::string> seen;
        // Reads the box at the moment of the notice, so the recorded list shows the order of the
        // states and not just the last one.
        void fieldChanged(WindowId, int field) override {
            seen.push_back(s->frmMain().text(field));
        }
    } recorder;
    // Has to be set before the recorder is registered, as the callback follows this pointer.
    recorder.s = &session;
    session.addObserver(&recorder);
    session.Assign(WindowId::frmMain, "FDM", "5");
    // The recorder is a local object that is destroyed before the fixture's session, so it is
    // taken off the list while it still exists.
    session.removeObserver(&recorder);
    // The refused text stands in the box while the message shows, then the box is empty.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"5", ""}));
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(MainWindowTest, BoxesWithoutARuleKeepAnyText) {
    // The explicit length of 8 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end after "nul".
    const std::string texts[] = {"", "  blanks  ", std::string("nul\0byte", 8), "tab\there",
                                 "\xC3\xA9t\xC3\xA9", std::string(100000, 'x')};
    for (const std::string& t : texts) {
        session.Assign(WindowId::frmMain, "FMC", t);
        EXPECT_EQ(text("FMC"), t);
        session.Assign(WindowId::frmMain, "FHOSTN", t);
        EXPECT_EQ(text("FHOSTN"), t);  // assigning runs no quoting
    }
    EXPECT_TRUE(platform.messages.empty());
}

// Feeds overflowing numbers, very long digit runs, zero bytes and malformed UTF-8 to the rules. No
// resulting text is compared; the test passes when every call returns normally.
TEST_F(MainWindowTest, AnyTextIntoAnyBoxNeverBreaksARule) {
    const std::string texts[] = {std::string("\0\0\0", 3), "1e308e308", "-1e309",
                                 std::string(50000, '9'), "&H" + std::string(5000, 'F'),
                                 "\x80\x9F\xFF", "\"", " "};
    for (int i = 0; i < session.frmMain().size(); ++i) {
        // Boxes that the table starts as disabled are left out, among them IP and the folder
        // fields.
        if (!session.frmMain().spec(i).enabled) continue;
        for (const std::string& t : texts) {
            session.Assign(WindowId::frmMain, i, t);
            // Both calls are needed to reach all the rules: range checks run on the assignment,
            // quoting only on leaving.
            session.Leave(WindowId::frmMain, i);
        }
    }
    SUCCEED();
}

// One input with the result of Quote_Value in the second field and of QuoteShortForm in the third.
struct QuoteCase {
    std::string in, standard, shortForm;
};

// Both forms add a quote only at an end that lacks one, so a lone quote counts as both ends and
// stays. The standard form first drops trailing blanks, though not tabs, and turns an empty text
// into two quotes. The short form keeps the blanks, so a closed quote followed by two blanks gets
// another quote after them, and an empty text becomes a single quote.
TEST(Quoting, StandardAndShortForms) {
    const QuoteCase cases[] = {
        {"My Server", "\"My Server\"", "\"My Server\""},
        {"My Server   ", "\"My Server\"", "\"My Server   \""},
        {"  lead", "\"  lead\"", "\"  lead\""},
        {"", "\"\"", "\""},
        {"   ", "\"\"", "\"   \""},
        {"\"done\"", "\"done\"", "\"done\""},
        {"\"done\"  ", "\"done\"", "\"done\"  \""},
        {"\"open", "\"open\"", "\"open\""},
        {"close\"", "\"close\"", "\"close\""},
        {"\"", "\"", "\""},
        {"a\"b", "\"a\"b\"", "\"a\"b\""},
        {"male/  ", "\"male/\"", "\"male/  \""},
        {"tab\t", "\"tab\t\"", "\"tab\t\""},
    };
    for (const QuoteCase& c : cases) {
        EXPECT_EQ(Quote_Value(c.in), c.standard) << "[" << c.in << "]";
        EXPECT_EQ(QuoteShortForm(c.in), c.shortForm) << "[" << c.in << "]";
        // Leaving the box again changes nothing more.
        EXPECT_EQ(Quote_Value(Quote_Value(c.in)), c.standard);
    }
}

TEST_F(MainWindowTest, LeavingAQuotedBoxQuotesItInItsOwnForm) {
    session.Assign(WindowId::frmMain, "FHOSTN", "My Server   ");
    leave("FHOSTN");
    EXPECT_EQ(text("FHOSTN"), "\"My Server\"");
    // The empty text tells the two forms apart: a single quote afterwards shows that FTM1 uses the
    // short form, where the standard one would give two.
    session.Assign(WindowId::frmMain, "FTM1", "");
    leave("FTM1");
    EXPECT_EQ(text("FTM1"), "\"");
    session.Assign(WindowId::frmMain, "FRCON2", "pa ss");
    leave("FRCON2");
    EXPECT_EQ(text("FRCON2"), "\"pa ss\"");
    // Boxes without a leave rule stay as they are.
    session.Assign(WindowId::frmMain, "FMC", "16 ");
    leave("FMC");
    EXPECT_EQ(text("FMC"), "16 ");
    EXPECT_TRUE(platform.messages.empty());
}

struct AddressCase {
    std::string address;
    bool valid;
    std::string message;  // empty: none
    std::string trimmed;
};

TEST(ValidIP, ChecksAddressesAsTheLauncherDoes) {
    const AddressCase cases[] = {
        {"10.0.0.1", true, "", "10.0.0.1"},
        {"1.2.3.4", false, "1.2.3.4 is Invalid", "1.2.3.4"},
        {"", false, " is Invalid", ""},
        {"     ", false, " is Invalid", ""},
        {"192.168.1.", false, "192.168.1. is Invalid", "192.168.1."},
        {"192.168.1.300", false, "", "192.168.1.300"},
        {"256.1.1.1", false, "", "256.1.1.1"},
        {"10.0.0.1a", false, "", "10.0.0.1a"},
        {"192.168.1", false, "", "192.168.1"},
        {"1.2.3.4.5", false, "", "1.2.3.4.5"},
        {".10.20.30", true, "", ".10.20.30"},
        {"10..20.3", true, "", "10..20.3"},
        {"192.168.001.010", true, "", "192.168.001.010"},
        {" 10.0.0.1 ", true, "", "10.0.0.1"},
        {"0000000000001.2.3.4", true, "", "0000000000001.2.3.4"},
        {"99999999999999999999.1.1.1", false, "", "99999999999999999999.1.1.1"},
        {"10.0.0.1\t", false, "", "10.0.0.1\t"},
        // The length counts characters: seven of them are too short however many bytes.
        {"\xC3\xA9.1.1.1", false, "\xC3\xA9.1.1.1 is Invalid", "\xC3\xA9.1.1.1"},
        {"\xE2\x82\xAC.1.1.1", false, "\xE2\x82\xAC.1.1.1 is Invalid", "\xE2\x82\xAC.1.1.1"},
        {"\xC3\xA9.10.1.1", false, "", "\xC3\xA9.10.1.1"},  // eight: only the run fails
    };
    for (const AddressCase& c : cases) {
        FakePlatform platform;
        // Valid_IP trims the string it is given, so each case hands over its own copy and checks
        // afterwards what became of it.
        std::string address = c.address;
        EXPECT_EQ(Valid_IP(platform, address), c.valid) << "[" << c.address << "]";
        EXPECT_EQ(address, c.trimmed) << "[" << c.address << "]";
        if (c.message.empty()) {
            EXPECT_TRUE(platform.messages.empty()) << "[" << c.address << "]";
        } else {
            ASSERT_EQ(platform.messages.size(), 1u) << "[" << c.address << "]";
            // The prompt is built from the trimmed text, which is why five blanks give the same
            // message as an empty address.
            EXPECT_EQ(platform.messages[0].prompt, c.message);
            EXPECT_EQ(platform.messages[0].title, "IP Validator");
            EXPECT_EQ(platform.messages[0].style, msg::OkOnly);
        }
    }
}

TEST_F(MainWindowTest, LeavingTheAddressBoxChecksACopy) {
    // The switch already starts off, and setting it to the same value does nothing. It has to go
    // on and then off again for the box to become enabled.
    session.SetIpCheck(true);
    session.SetIpCheck(false);
    session.Assign(WindowId::frmMain, "IP", " 1.2.3 ");
    leave("IP");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "1.2.3 is Invalid");
    EXPECT_EQ(text("IP"), " 1.2.3 ");  // the box keeps its blanks
}

// Switching on moves the box's text into SavedIP, empties the box and disables it; switching off
// puts the saved text back and enables the box.
TEST_F(MainWindowTest, UseDefaultSetsTheAddressAsideAndBringsItBack) {
    const WindowModel& w = session.frmMain();
    const int ip = w.at("IP");
    session.SetIpCheck(true);  // as the start-up does
    EXPECT_EQ(session.SavedIP(), "");
    EXPECT_FALSE(w.state(ip).enabled);
    EXPECT_EQ(w.state(ip).background, Background::LightGrey);

    session.SetIpCheck(false);
    EXPECT_TRUE(w.state(ip).enabled);
    EXPECT_EQ(w.state(ip).background, Background::Window);
    EXPECT_EQ(text("IP"), "");

    type("IP", "192.168.0.10");
    session.SetIpCheck(true);
    EXPECT_EQ(text("IP"), "");
    EXPECT_EQ(session.SavedIP(), "192.168.0.10");
    session.SetIpCheck(false);
    EXPECT_EQ(text("IP"), "192.168.0.10");

    // A text assigned while the switch is on gives way to the saved one.
    session.SetIpCheck(true);
    session.Assign(WindowId::frmMain, "IP", "10.9.9.9");
    session.SetIpCheck(false);
    EXPECT_EQ(text("IP"), "192.168.0.10");
    // Setting the value it already has runs nothing.
    session.Assign(WindowId::frmMain, "IP", "10.1.1.1");
    session.SetIpCheck(false);
    EXPECT_EQ(text("IP"), "10.1.1.1");
    // Neither typing an address nor switching runs the address check, so even the half-typed texts
    // above raised no message.
    EXPECT_TRUE(platform.messages.empty());
}

TEST(FolderPick, SplitsAtTheLastBackslashBeforeTheLastCharacter) {
    struct Case {
        std::string path, qdir, fgd;
    };
    const Case cases[] = {
        {"C:\\QUAKE2\\HALVORIN", "C:\\QUAKE2", "HALVORIN"},
        {"D:\\GAMES", "D:", "GAMES"},
        {"E:\\", "E:\\", "E:\\"},
        {"C:\\Q2\\MODS\\HALVORIN", "C:\\Q2\\MODS", "HALVORIN"},
        {"C:\\QUAKE2\\HALVORIN\\", "C:\\QUAKE2", "HALVORIN\\"},
        {"f:\\QUAKE2\\HALVORIN", "f:\\QUAKE2", "HALVORIN"},
        {"\\GAMES", "", "GAMES"},
        {"C:", "C:", "C:"},
        {"\\", "\\", "\\"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const FolderSplit s = SplitFolderPick(c.path);
        EXPECT_EQ(s.qdir, c.qdir) << c.path;
        EXPECT_EQ(s.fgd, c.fgd) << c.path;
    }
}

TEST_F(MainWindowTest, PickingAFolderFillsAndWhitensTheFolderFields) {
    platform.addFolder("C:\\QUAKE2\\HALVORIN");
    platform.addDrive('e');
    std::string error;
    ASSERT_TRUE(session.SetDrive("C:", error));
    ASSERT_TRUE(session.SetDirPath("C:\\QUAKE2\\HALVORIN", error));
    EXPECT_EQ(text("QDIR"), "C:\\QUAKE2");
    EXPECT_EQ(text("FGD"), "HALVORIN");
    const WindowModel& w = session.frmMain();
    EXPECT_EQ(w.state(w.at("QDIR")).background, Background::White);
    EXPECT_EQ(w.state(w.at("FGD")).background, Background::White);

    // Changing the drive also moves the folder to the drive's root and runs the split again. The
    // root cannot be split, so both fields show it whole. The drive keeps the case it was given,
    // while the path has a capital letter.
    ASSERT_TRUE(session.SetDrive("e", error));
    EXPECT_EQ(session.Drive(), "e:");
    EXPECT_EQ(session.DirPath(), "E:\\");
    EXPECT_EQ(text("QDIR"), "E:\\");
    EXPECT_EQ(text("FGD"), "E:\\");

    // A drive or folder that cannot be read leaves the pick as it was.
    EXPECT_FALSE(session.SetDrive("Q:", error));
    EXPECT_FALSE(session.SetDirPath("E:\\MISSING", error));
    EXPECT_EQ(session.Drive(), "e:");
    EXPECT_EQ(text("QDIR"), "E:\\");
}

TEST_F(MainWindowTest, WhileLoadingTheQuakeFolderThePickLeavesTheFieldsAlone) {
    platform.addFolder("D:\\GAMES");
    std::string error;
    // Set before the drive, because SetDrive alone would already rewrite both fields. While it is
    // 1 the picks still succeed, but QDIR and FGD keep their NONE.
    session.Loading_Qdir = 1;
    ASSERT_TRUE(session.SetDrive("d", error));
    ASSERT_TRUE(session.SetDirPath("D:\\GAMES", error));
    EXPECT_EQ(text("QDIR"), "NONE");
    EXPECT_EQ(text("FGD"), "NONE");
    session.Loading_Qdir = 0;
}

// The colour records whether the field has ever been given a text, not what it holds now. An empty
// text leaves the initial yellow alone, the first path turns it white, and neither NONE nor an
// empty text undoes that.
TEST_F(MainWindowTest, CriticalFieldsTurnWhiteOnceSetAndNeverYellowAgain) {
    const WindowModel& w = session.frmMain();
    const int file = w.at("FFile");
    session.Assign(WindowId::frmMain, file, "");
    EXPECT_EQ(w.state(file).background, Background::LightYellow);
    session.Assign(WindowId::frmMain, file, "C:\\QUAKE2\\server.cfg");
    EXPECT_EQ(w.state(file).background, Background::White);
    session.Assign(WindowId::frmMain, file, "NONE");
    EXPECT_EQ(w.state(file).background, Background::White);
    session.Assign(WindowId::frmMain, file, "");
    EXPECT_EQ(w.state(file).background, Background::White);
    // Only an explicit colour (the reader's error path) makes it yellow again.
    session.SetBackground(WindowId::frmMain, file, Background::LightYellow);
    EXPECT_EQ(w.state(file).background, Background::LightYellow);
}

TEST_F(MainWindowTest, ShowFirstTabSelectsQuakeIISettings) {
    // Confirms that the window does not already stand on page 0; otherwise the check after
    // ShowFirstTab would pass even if the call did nothing.
    EXPECT_EQ(session.CurrentPage(), kMainInitialPage);
    session.ShowFirstTab();
    EXPECT_EQ(session.CurrentPage(), 0);
}

}  // namespace
}  // namespace hv
