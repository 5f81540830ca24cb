// ReadConfigFile: what a file gives back to the settings, through their own rules.
#include <gtest/gtest.h>

#include <functional>

#include "config_support.h"
#include "core/config_file/config_file.h"
#include "core/config_file/keys.h"
#include "core/settings/flag_tables.h"

namespace hv::test {
namespace {

using W = WindowId;

// The leading blank matters: it closes the word before the trailer, so in // set dedicated 0
// followed by this text word 4 is still 0.
const std::string kTrailer = " // Added by HV Launcher - Do NOT modify this section";
const std::string kMarker = "//Halvorin Launcher AUTO CONFIG SECTION - DO NOT Modify";
const std::string kConversionWarning =
    "This Configuration file was not created\rwith the Halvorin Launcher.  The Program\rwill "
    "convert this file to the Halvorin Launcher\rfile format.  You must got to Weapons / DM "
    "Flags\rbutton and set your item preferences on each tab";

class ConfigReader : public ::testing::Test, public ConfigFixture {
protected:
    bool read(const std::string& content, const std::string& path = kCfgPath) {
        platform.addFile(path, content);
        const bool ok = ReadConfigFile(session, path);
        EXPECT_EQ(platform.openInputs, 0);
        return ok;
    }
    bool readLines(const std::vector<std::string>& lines) {
        // The marker goes first so that no conversion warning joins messages, and tests can count
        // the messages of their own lines. It also means that an overlong line handed in here is
        // never the first record.
        std::string content = kMarker + "\r\n";
        for (const auto& l : lines) content += l + "\r\n";
        return read(content);
    }
    bool checked(const char* tag) const {
        return session.CheckState(session.FindMemberTag(tag)) == Checked;
    }
    // The value of each box, to tell what a read changed.
    std::vector<std::string> allTexts() const {
        std::vector<std::string> out;
        // The order of windows, boxes and flag members is fixed, so two snapshots can be compared
        // entry by entry. FFile is part of them; page and colours are not and need checks of their
        // own.
        for (W id : {W::frmMain, W::Form1, W::Form2}) {
            for (int f = 0; f < session.window(id).size(); ++f) {
                out.push_back(session.window(id).text(f));
            }
        }
        for (int m = 0; m < static_cast<int>(FlagMembers().size()); ++m) {
            out.push_back(std::to_string(session.CheckState(m)));
        }
        return out;
    }
};

TEST_F(ConfigReader, KeyTablesHoldTheirRows) {
    EXPECT_EQ(SettingKeys().size(), 106u);
    EXPECT_EQ(LauncherEntryKeys().size(), 94u);
    // Not being in this table does not mean being ignored: hostname, map and setmaster lines still
    // fill FHOSTN, FSM and FMS3, and entries for dedicated, qdir and IP fill their boxes too. The
    // empty key must find nothing, because a doubled blank makes word 2 empty.
    for (const char* none : {"dmflags", "start_items", "sv_botdetection", "wbanflags",
                             "banned_items", "startweapons", "ban_rune", "ban_ammo", "setmaster",
                             "hostname", "map", "dedicated", "qdir", "IP", ""}) {
        EXPECT_EQ(FindSettingKey(none), nullptr) << none;
    }
    // The other names of main-window boxes: the master list, and the download switches as
    // older files spelt them beside the engine's names.
    for (const auto& [key, control] : {std::pair{"master", "FMS3"},
                                       {"allow_download_models", "FAD3"},
                                       {"allow_downloads_models", "FAD3"},
                                       {"allow_download_players", "FAD4"},
                                       {"allow_downloads_players", "FAD4"}}) {
        ASSERT_NE(FindSettingKey(key), nullptr) << key;
        EXPECT_EQ(FindSettingKey(key)->window, W::frmMain) << key;
        EXPECT_EQ(FindSettingKey(key)->field, session.frmMain().at(control)) << key;
    }
    ASSERT_NE(FindSettingKey("g_damage"), nullptr);
    EXPECT_EQ(FindSettingKey("g_damage")->window, W::Form2);
    EXPECT_EQ(FindSettingKey("game_dir")->window, W::frmMain);
    EXPECT_EQ(FindSettingKey("MaxClients"), nullptr);  // letter case counts
    EXPECT_EQ(FindLauncherEntryKey("df_fixed_fov")->action, EntryAction::Flag);
    EXPECT_EQ(FindLauncherEntryKey("sa_cells")->action, EntryAction::Assign);
    EXPECT_EQ(FindLauncherEntryKey("dmflags"), nullptr);
}

TEST_F(ConfigReader, SettingLinesTakeTheirWords) {
    struct Case {
        std::string line;
        W window;
        const char* control;
        std::string expected;
    };
    // FMC starts at 16, so an expected 16 means the line set nothing, while an empty text means
    // the key was found but word 3 came out empty. In // set sa_shells 10 20 the key is word 3 and
    // the value word 4, one place later than in a plain set line. A comma ends a record before
    // words are cut, which leaves "a of the hostname "a, b". setmaster takes the rest of its line
    // up to the // comment, inner blanks included.
    const Case cases[] = {
        {"set maxclients 8", W::frmMain, "FMC", "8"},
        {"set  maxclients 8", W::frmMain, "FMC", "16"},      // two blanks: word 2 is empty
        {"set\tmaxclients\t8", W::frmMain, "FMC", "16"},     // a tab is no separator
        {"   set maxclients 8", W::frmMain, "FMC", "8"},      // blanks before a record
        {"set maxclients 8 // eight", W::frmMain, "FMC", "8"},
        {"set maxclients 8// eight", W::frmMain, "FMC", ""},  // no closing boundary
        {"set maxclients \"8 or 9\"", W::frmMain, "FMC", "\"8 or 9\""},
        // Word 2 runs on over the blank; the character before the quote belongs to no word.
        {"set maxclients 1\"6", W::frmMain, "FMC", "\"6"},
        {"set maxclients 8 9 10 11", W::frmMain, "FMC", "8"},
        {"set intro_song misc/hv2.wav", W::frmMain, "FPIS", "misc/hv2.wav"},
        {"set team1name \"Rail Hoes\"", W::frmMain, "FTN1", "\"Rail Hoes\""},
        {"hostname \"My Server\"", W::frmMain, "FHOSTN", "\"My Server\""},
        {"hostname \"a, b\"", W::frmMain, "FHOSTN", "\"a"},
        {"hostname My Server", W::frmMain, "FHOSTN", "My"},
        {"map q2dm3", W::frmMain, "FSM", "q2dm3"},
        {"set g_damage 99", W::Form2, "FGD", "99"},
        {"set sg_kick 3", W::Form2, "FWK2", "3"},
        {"set master m.example", W::frmMain, "FMS3", "m.example"},
        {"set allow_download_models 0", W::frmMain, "FAD3", "0"},
        {"set allow_downloads_models 0", W::frmMain, "FAD3", "0"},
        {"set allow_download_players 0", W::frmMain, "FAD4", "0"},
        {"set allow_downloads_players 0", W::frmMain, "FAD4", "0"},
        {"setmaster a.example  b.example  // two", W::frmMain, "FMS3", "a.example  b.example"},
        {"setmaster ", W::frmMain, "FMS3", ""},
        {"SET MAXCLIENTS 8", W::frmMain, "FMC", "16"},
        {"// set sa_shells 10 20", W::Form1, "SAS", "10"},
        {"// set sa_shells 10 20\"x", W::Form1, "SAS", "10 2"},  // a quote after the 4th blank
        {"// set dedicated 0" + kTrailer, W::frmMain, "FDS", "0"},
        {"xx set dedicated 0", W::frmMain, "FDS", "0"},  // word 1 does not matter
        {"set dmflags 0", W::Form1, "DMFLAGT", "80"},     // totals are what the ticks make
    };
    for (const auto& c : cases) {
        FakePlatform p;
        Session s(p);
        // A filled FMS3 lets the row with a bare setmaster show that the old text is really
        // cleared.
        s.Assign(W::frmMain, "FMS3", "old.example");
        p.addFile(kCfgPath, c.line + "\r\n");
        ASSERT_TRUE(ReadConfigFile(s, kCfgPath)) << c.line;
        EXPECT_EQ(s.Text(c.window, c.control), c.expected) << c.line;
    }
}

TEST_F(ConfigReader, AWordThatIsAKeyGivesThatSettingAnEmptyText) {
    // hostname and map take word 2 as their value, and word 2 is looked up as a setting key too.
    // public and deathmatch are such keys, and with no word 3 their boxes FPUBLIC and FDM get the
    // empty text.
    readLines({"hostname public", "map deathmatch"});
    EXPECT_EQ(text(W::frmMain, "FHOSTN"), "public");
    EXPECT_EQ(text(W::frmMain, "FPUBLIC"), "");
    EXPECT_EQ(text(W::frmMain, "FSM"), "deathmatch");
    EXPECT_EQ(text(W::frmMain, "FDM"), "");
    EXPECT_TRUE(platform.messages.empty());  // empty counts 0, inside the range
}

TEST_F(ConfigReader, RangeMessagesAreShownWhileReading) {
    // A value outside its range does not stop the read: the maxclients line after the two bad ones
    // still counts. What stays in the box differs: FDM is emptied while FDD1 keeps the 5.
    readLines({"set deathmatch 5", "set damage_display 5", "set maxclients 8"});
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].prompt, "Must be 0 or 1");
    EXPECT_EQ(platform.messages[0].title, "DeathMatch, Off or On");
    EXPECT_EQ(text(W::frmMain, "FDM"), "");
    EXPECT_EQ(text(W::Form2, "FDD1"), "5");
    EXPECT_EQ(text(W::frmMain, "FMC"), "8");
}

// A member entry that is wholly a number sets its box as a click would: above 0 ticked, else
// unticked; any other word leaves the box as it was.
TEST_F(ConfigReader, FlagEntriesTickAboveZeroUntickOtherNumbersAndIgnoreTheRest) {
    enum Result { Ticks, Unticks, Keeps };
    // The whole word has to be a number, so 1x is refused, and so are inf and &H10. 1e-400 is
    // below what a double can hold and counts as 0, which unticks; -0 is not above 0 and unticks
    // as well.
    const struct {
        std::string value;
        Result result;
    } cases[] = {{"1", Ticks},     {"32768", Ticks},  {"0.5", Ticks},  {"1e2", Ticks},
                 {"+3", Ticks},    {"0", Unticks},    {"-1", Unticks}, {"0.0", Unticks},
                 {"-0", Unticks},  {"1e-400", Unticks}, {"", Keeps},   {"abc", Keeps},
                 {"1x", Keeps},    {"&H10", Keeps},   {"inf", Keeps}};
    for (const auto& c : cases) {
        // Both start states are needed: with one of them a Keeps row could not be told from a tick
        // or an untick.
        for (const int before : {Unchecked, Checked}) {
            FakePlatform p;
            Session s(p);
            const int member = s.FindMemberTag("df_fixed_fov");
            s.SetCheckState(member, before);
            p.addFile(kCfgPath, "// set df_fixed_fov " + c.value + "\r\n");
            ReadConfigFile(s, kCfgPath);
            const bool ticked =
                c.result == Ticks || (c.result == Keeps && before == Checked);
            EXPECT_EQ(s.CheckState(member), ticked ? Checked : Unchecked) << c.value << before;
            // The click rule writes the member's bit, never the file's value, and the total.
            EXPECT_EQ(s.Text(W::Form1, "DMFLAG16"), ticked ? "32768" : "0") << c.value;
            // 80 is the total at start, and this member adds 32768: 80 + 32768 = 32848. In a Keeps
            // row that began ticked, the sum comes from SetCheckState above, not from the file.
            EXPECT_EQ(s.Text(W::Form1, "DMFLAGT"), ticked ? "32848" : "80") << c.value;
        }
    }
}

TEST_F(ConfigReader, FlagEntriesSetTheBoxesTheyNameAndNoOthers) {
    // Checked at start, unticked by an entry of 0; ticked by an earlier file, unticked by a
    // later one.
    readLines({"// set df_instant_items 0", "// set b_ban 0", "// set weapon_bfg 1"});
    EXPECT_FALSE(checked("df_instant_items"));
    EXPECT_EQ(text(W::Form1, "DMFLAG5"), "0");
    // df_instant_items is worth 16, so the start total of 80 drops to 64. b_ban is worth 16 in its
    // own total, which goes from 31 to 15.
    EXPECT_EQ(text(W::Form1, "DMFLAGT"), "64");
    EXPECT_FALSE(checked("b_ban"));
    EXPECT_EQ(text(W::Form1, "BOTT"), "15");
    EXPECT_TRUE(checked("weapon_bfg"));
    // A second file read into the same session does not reset the boxes first, so weapon_bfg needs
    // its entry of 0 to go off. What remains in WBT is the 128 of weapon_railgun.
    readLines({"// set weapon_bfg 0", "// set weapon_railgun 1"});
    EXPECT_FALSE(checked("weapon_bfg"));
    EXPECT_TRUE(checked("weapon_railgun"));
    EXPECT_EQ(text(W::Form1, "WBT"), "128");
    // Flags the files do not name keep their state, ticked or not.
    EXPECT_TRUE(checked("df_skinteams"));
    EXPECT_TRUE(checked("b_log"));
    EXPECT_FALSE(checked("weapon_shotgun"));
    EXPECT_FALSE(checked("df_no_health"));
}

// The user unticks two flags that are ticked at start, saves, and opens the file in a new run:
// the boxes stay unticked and a second save writes the same totals.
TEST_F(ConfigReader, UntickedFlagsComeBackUnticked) {
    session.SetCheckState(session.FindMemberTag("df_instant_items"), Unchecked);
    session.SetCheckState(session.FindMemberTag("b_kick"), Unchecked);
    set(W::frmMain, "FFile", kCfgPath);
    std::string error;
    ASSERT_TRUE(Write_Config_File(session, error)) << error;
    const std::string first = platform.fileContent(kCfgPath);
    ASSERT_NE(first.find("set dmflags 64\r\n"), std::string::npos);
    ASSERT_NE(first.find("set sv_botdetection 29\r\n"), std::string::npos);

    // A new session on the same platform sees the saved file but starts with both flags ticked.
    // They come back unticked because the file carries entries of 0 for them; an entry left out
    // would leave the start value.
    Session next(platform);
    ASSERT_TRUE(ReadConfigFile(next, kCfgPath));
    EXPECT_EQ(next.CheckState(next.FindMemberTag("df_instant_items")), Unchecked);
    EXPECT_EQ(next.CheckState(next.FindMemberTag("b_kick")), Unchecked);
    EXPECT_EQ(next.Text(W::Form1, "DMFLAGT"), "64");
    EXPECT_EQ(next.Text(W::Form1, "BOTT"), "29");
    // FFile of next was not set by hand; the read put kCfgPath there, which is where this write
    // goes. Equal content then shows that the round trip changes nothing in the file.
    ASSERT_TRUE(Write_Config_File(next, error)) << error;
    EXPECT_EQ(platform.fileContent(kCfgPath), first);
}

TEST_F(ConfigReader, AddressEntryTurnsUseDefaultOffFirst) {
    ASSERT_TRUE(session.ipCheck());
    readLines({"// set IP 10.0.0.5" + kTrailer});
    EXPECT_FALSE(session.ipCheck());
    EXPECT_EQ(text(W::frmMain, "IP"), "10.0.0.5");
    EXPECT_TRUE(session.frmMain().state(session.frmMain().at("IP")).enabled);
    EXPECT_EQ(session.frmMain().state(session.frmMain().at("IP")).background, Background::Window);
    // A quoted address takes the rest of the line, trailer and all.
    readLines({"// set IP \"10.0.0.6\"" + kTrailer});
    EXPECT_EQ(text(W::frmMain, "IP"), "\"10.0.0.6\"" + kTrailer);
    EXPECT_TRUE(platform.messages.empty());  // no address check on an assignment
}

TEST_F(ConfigReader, QuakeFolderEntryKeepsItsBlanksAndLeavesTheDirectoryList) {
    platform.addFolder("D:\\Program Files\\Quake2\\halvorin");
    pickFolder();
    ASSERT_EQ(text(W::frmMain, "QDIR"), "C:\\QUAKE2");
    // The path holds a blank, so word 4 would be just D:\Program; the entry has to take the text
    // up to the trailer instead.
    readLines({"// set qdir D:\\Program Files\\Quake2" + kTrailer});
    EXPECT_EQ(text(W::frmMain, "QDIR"), "D:\\Program Files\\Quake2");
    EXPECT_EQ(text(W::frmMain, "FGD"), "HALVORIN");  // Loading_Qdir kept the list's rule out
    EXPECT_EQ(session.Drive(), "d:");
    EXPECT_EQ(session.Loading_Qdir, 0);

    readLines({"set game_dir halvorin"});
    EXPECT_EQ(session.DirPath(), "D:\\Program Files\\Quake2\\halvorin");
    EXPECT_EQ(text(W::frmMain, "QDIR"), "D:\\Program Files\\Quake2");
    EXPECT_EQ(text(W::frmMain, "FGD"), "halvorin");
}

TEST_F(ConfigReader, QuakeFolderOnAMissingDriveStillTakesThePath) {
    pickFolder();
    readLines({"// set qdir Q:\\QUAKE2" + kTrailer, "set game_dir baseq2"});
    // There is no drive Q:, so drive and directory list stay where pickFolder left them, while
    // QDIR and FGD take the file's texts. Loading_Qdir must be back at 0 on this path too.
    EXPECT_EQ(session.Drive(), "c:");
    EXPECT_EQ(session.DirPath(), "C:\\QUAKE2\\HALVORIN");
    EXPECT_EQ(text(W::frmMain, "QDIR"), "Q:\\QUAKE2");
    EXPECT_EQ(text(W::frmMain, "FGD"), "baseq2");
    EXPECT_EQ(session.Loading_Qdir, 0);
}

TEST_F(ConfigReader, MarkerCountsOnlyExactlyButAnywhere) {
    read("set maxclients 8\r\n" + kMarker + "\r\n");
    EXPECT_TRUE(platform.messages.empty());

    platform.messages.clear();
    read("//halvorin launcher auto config section - do not modify\r\n");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, kConversionWarning);
    EXPECT_EQ(platform.messages[0].style, 16);
    EXPECT_EQ(platform.messages[0].title, "Halvorin Launcher File Warning");

    platform.messages.clear();
    // Blanks before a record are skipped by RecordCutter but those after it are kept, so the three
    // at the end already make the record differ from the marker.
    read(" " + kMarker + "   \r\n");  // blanks around it: the record is cut at neither end
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(ConfigReader, EmptyFileChangesNothingButShowsTheFirstPageAndTheWarning) {
    const auto before = allTexts();
    ASSERT_NE(session.CurrentPage(), 0);
    EXPECT_TRUE(read(""));
    auto after = allTexts();
    // An empty file counts as read, so its path lands in FFile. That one change is expected, so
    // FFile is put back to NONE before the comparison with the earlier snapshot.
    EXPECT_EQ(session.Text(W::frmMain, "FFile"), kCfgPath);
    session.Assign(W::frmMain, "FFile", "NONE");
    EXPECT_EQ(allTexts(), before);
    EXPECT_EQ(session.CurrentPage(), 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, kConversionWarning);
}

TEST_F(ConfigReader, UnreadableFileChangesNoSetting) {
    const int ffile = session.frmMain().at("FFile");
    const auto before = allTexts();
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string content;
    };
    // Long enough to push the first record over the reader's limit. The file is then refused as a
    // whole, and the good set port 1 after it has no effect.
    const std::string tooLong(32765, 'x');
    const Case cases[] = {
        {"missing", [] {}, ""},
        {"first record too long", [] {}, "set maxclients 8 " + tooLong + "\r\nset port 1\r\n"},
        {"first record unreadable", [this] { platform.failReadAfter = 5; },
         "set maxclients 8\r\n"},
    };
    for (const auto& c : cases) {
        platform.messages.clear();
        platform.failReadAfter = static_cast<size_t>(-1);
        c.prepare();
        const std::string path = std::string("C:\\QUAKE2\\HALVORIN\\") + c.what + ".cfg";
        // The missing case has no content and so gets no file at all, which differs from an empty
        // file: that one reads successfully.
        if (!c.content.empty()) platform.addFile(path, c.content);
        // An earlier path shows that the failed read itself writes NONE. The snapshot was taken
        // with NONE in FFile, so the comparison below holds for the whole list.
        session.Assign(W::frmMain, "FFile", "C:\\earlier.cfg");
        EXPECT_FALSE(ReadConfigFile(session, path)) << c.what;
        EXPECT_EQ(platform.openInputs, 0) << c.what;
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(platform.messages[0].prompt, "There is no such existing file!");
        EXPECT_EQ(platform.messages[0].style, 16);
        EXPECT_EQ(platform.messages[0].title, "Halvorin Launcher File Warning");
        EXPECT_EQ(session.Text(W::frmMain, "FFile"), "NONE") << c.what;
        EXPECT_EQ(session.frmMain().state(ffile).background, Background::LightYellow);
        EXPECT_EQ(allTexts(), before) << c.what;
        EXPECT_NE(session.CurrentPage(), 0) << c.what;
    }
    // The next file is read as usual.
    platform.failReadAfter = static_cast<size_t>(-1);
    EXPECT_TRUE(readLines({"set maxclients 8"}));
    EXPECT_EQ(text(W::frmMain, "FMC"), "8");
    EXPECT_EQ(session.frmMain().state(ffile).background, Background::White);
}

TEST_F(ConfigReader, LaterLongRecordsAndReadErrorsEndOrSkipWithoutHarm) {
    // The overlong record comes after the marker and is skipped alone: FMC keeps 16 and set port 1
    // behind it is still read.
    EXPECT_TRUE(readLines({"set maxclients " + std::string(40000, '9'), "set port 1"}));
    EXPECT_EQ(text(W::frmMain, "FMC"), "16");
    EXPECT_EQ(text(W::frmMain, "FPORT"), "1");

    const std::string content = kMarker + "\r\nset maxclients 8\r\nset port 2\r\n";
    // The error falls after po in port 2. The records before it are complete and count, the cut
    // one is dropped, so FPORT keeps the 1 of the read above; the result is still true because the
    // first record was read.
    platform.failReadAfter = content.find("port") + 2;
    EXPECT_TRUE(read(content));
    EXPECT_EQ(text(W::frmMain, "FMC"), "8");
    EXPECT_EQ(text(W::frmMain, "FPORT"), "1");  // the record the error cut is dropped
    EXPECT_EQ(session.CurrentPage(), 0);
}

TEST_F(ConfigReader, OtherLineEndsAndPiecesReadTheSame) {
    const std::string lines[] = {kMarker, "set maxclients 8", "", "set port 2", "map q2dm7"};
    for (const char* end : {"\r\n", "\r", "\n"}) {
        // Small pieces split the marker and the words across reads, so the cutter has to carry its
        // state over. An empty messages list at the end shows that the marker still came out
        // whole.
        for (size_t piece : {1u, 3u, 4096u}) {
            FakePlatform p;
            p.readChunk = piece;
            Session s(p);
            std::string content;
            for (const auto& l : lines) content += l + end;
            p.addFile(kCfgPath, content);
            ASSERT_TRUE(ReadConfigFile(s, kCfgPath));
            EXPECT_EQ(s.Text(W::frmMain, "FMC"), "8");
            EXPECT_EQ(s.Text(W::frmMain, "FPORT"), "2");
            EXPECT_EQ(s.Text(W::frmMain, "FSM"), "q2dm7");
            EXPECT_TRUE(p.messages.empty());
        }
    }
}

}  // namespace
}  // namespace hv::test
