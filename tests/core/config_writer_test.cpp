// Write_Config_File: the whole file, its line kinds, and what a failed write leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "config_support.h"
#include "core/config_file/config_file.h"
#include "core/config_file/file_lines.h"

namespace hv::test {
namespace {

using W = WindowId;

// ConfigFixture's constructor has added the folder and turned the default address on before SetUp
// runs. Each test gets its own platform and session, so files and settings do not carry over.
class ConfigWriter : public ::testing::Test, public ConfigFixture {
protected:
    void SetUp() override { set(W::frmMain, "FFile", kCfgPath); }
    // Reads the fake disk anew at each call, so lines taken before a second write must be fetched
    // again.
    std::vector<std::string> written() { return CrLfLines(platform.fileContent(kCfgPath)); }
    // Also holds the writer to its contract that the error text is empty exactly when it reports
    // success.
    bool write() {
        std::string error;
        bool ok = Write_Config_File(session, error);
        EXPECT_EQ(ok, error.empty()) << error;
        return ok;
    }
};

// The count of 238 is the table's 239 lines less the address entry, which stays out while the
// fixture's default address is on.
TEST_F(ConfigWriter, DefaultFileMatchesTheFixtureByteForByte) {
    ASSERT_TRUE(write());
    const std::string expected = ReadFixture("default.cfg");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(platform.fileContent(kCfgPath), expected);
    EXPECT_EQ(written().size(), 238u);
    EXPECT_EQ(session.ConfigSaved, 1);
}

// What the server makes of the lines: its setmaster command turns public on, so the master
// list must come before public for a "0" to hold; the download switches carry the engine's
// variable names.
TEST_F(ConfigWriter, LinesMeetTheServersCommands) {
    set(W::frmMain, "FPUBLIC", "0");
    set(W::frmMain, "FAD3", "0");
    set(W::frmMain, "FAD4", "0");
    // Indexes count from 0, so lines[6] is the seventh line. The address entry is absent here;
    // with it, each index below would be one higher.
    ASSERT_TRUE(write());
    const auto lines = written();
    ASSERT_EQ(lines.size(), 238u);
    EXPECT_EQ(lines[6], "set port 27910");
    EXPECT_EQ(lines[7], "setmaster ");
    EXPECT_EQ(lines[8], "set public 0");
    EXPECT_EQ(lines[9], "set maxclients 16");
    EXPECT_EQ(lines[13], "set allow_download 1");
    EXPECT_EQ(lines[14], "set allow_download_maps 1");
    EXPECT_EQ(lines[15], "set allow_download_models 0");
    EXPECT_EQ(lines[16], "set allow_download_players 0");
    EXPECT_EQ(lines[17], "set allow_download_sounds 1");
}

// The kinds add up to the table's size: 11 + 19 + 112 + 3 + 91 + 3 = 239. A line added to the
// table needs its kind's count, the total and the line indexes of the neighbouring tests brought
// up to date.
TEST_F(ConfigWriter, TableHoldsEveryLineKindInItsCount) {
    int counts[6] = {};
    int withAddress = 0;
    for (const FileLine& line : FileLines()) {
        ++counts[static_cast<int>(line.kind)];
        // The flag adds 1 or 0; a single line of the table may be left out of the file.
        withAddress += line.onlyWhenSet;
    }
    EXPECT_EQ(FileLines().size(), 239u);
    EXPECT_EQ(counts[static_cast<int>(LineKind::Fixed)], 11);
    EXPECT_EQ(counts[static_cast<int>(LineKind::Empty)], 19);
    EXPECT_EQ(counts[static_cast<int>(LineKind::Setting)], 112);
    EXPECT_EQ(counts[static_cast<int>(LineKind::Command)], 3);
    EXPECT_EQ(counts[static_cast<int>(LineKind::Entry)], 91);
    EXPECT_EQ(counts[static_cast<int>(LineKind::EntryWithTrailer)], 3);
    EXPECT_EQ(withAddress, 1);
}

// Every box of the three windows but FFile is written, once, except the shotgun kickback.
TEST_F(ConfigWriter, EveryBoxIsWrittenOnceButTheShotgunKickbackTwice) {
    for (W id : {W::frmMain, W::Form1, W::Form2}) {
        const WindowModel& window = session.window(id);
        for (int f = 0; f < window.size(); ++f) {
            const std::string_view control = window.spec(f).control;
            // Window and name are compared together, because a name such as ABT stands in more
            // than one window. Fixed and empty lines carry no box and are passed over.
            const auto n = std::count_if(FileLines().begin(), FileLines().end(),
                                         [&](const FileLine& l) {
                                             return l.kind != LineKind::Fixed &&
                                                    l.kind != LineKind::Empty &&
                                                    l.window == id && l.name == control;
                                         });
            // FWK2 is doubled for Form2 alone; a box of that name elsewhere would still be
            // expected once.
            const int expected = control == "FFile" ? 0 : (id == W::Form2 && control == "FWK2") ? 2 : 1;
            EXPECT_EQ(n, expected) << control;
        }
    }
}

// The entry goes in after the first line and pushes the rest down by one, so the map line ends up
// at index 238.
TEST_F(ConfigWriter, AddressEntryIsLineTwoOnlyWhenTheBoxHoldsText) {
    session.SetIpCheck(false);
    set(W::frmMain, "IP", "192.168.0.10");
    ASSERT_TRUE(write());
    auto lines = written();
    ASSERT_EQ(lines.size(), 239u);
    EXPECT_EQ(lines[1],
              "// set IP 192.168.0.10 // Added by HV Launcher - Do NOT modify this section");
    EXPECT_EQ(lines[2], "// set dedicated 1 // Added by HV Launcher - Do NOT modify this section");
    EXPECT_EQ(lines[238], "map q2dm1");

    set(W::frmMain, "IP", "");
    // The default address is still off here, so it is the empty text that drops the entry.
    ASSERT_TRUE(write());
    lines = written();
    ASSERT_EQ(lines.size(), 238u);
    EXPECT_EQ(lines[1], "// set dedicated 1 // Added by HV Launcher - Do NOT modify this section");
}

// The writer neither trims nor quotes nor replaces anything: empty texts, inner and trailing
// blanks, commas and letters beyond ASCII reach the file as they stand in the box.
TEST_F(ConfigWriter, ValuesAreWrittenVerbatim) {
    set(W::frmMain, "FMC", "");
    set(W::frmMain, "FDS", "");
    set(W::frmMain, "FHOSTN", "\"My  Server\" ");
    set(W::frmMain, "FMS3", "master1.example master2.example");
    set(W::Form2, "FWK2", " 9,5 ");
    set(W::frmMain, "FPIS", "\xC3\xA9t\xC3\xA9.wav");
    ASSERT_TRUE(write());
    const auto lines = written();
    ASSERT_EQ(lines.size(), 238u);
    EXPECT_EQ(lines[9], "set maxclients ");
    // "set " has 4 characters and "maxclients " 11, so the length of 15 proves that the blank
    // before the empty value is kept.
    EXPECT_EQ(lines[9].size(), 15u);
    EXPECT_EQ(lines[1], "// set dedicated  // Added by HV Launcher - Do NOT modify this section");
    EXPECT_EQ(lines[5], "hostname \"My  Server\" ");
    EXPECT_EQ(lines[7], "setmaster master1.example master2.example");
    // Both lines that carry the shotgun kickback show the one box's text, and the next weapon's
    // line keeps its own.
    EXPECT_EQ(lines[104], "set sg_kick  9,5 ");
    EXPECT_EQ(lines[108], "set sg_kick  9,5 ");
    EXPECT_EQ(lines[109], "set rg_kick 100");
    EXPECT_EQ(lines[29], "set intro_song \xC3\xA9t\xC3\xA9.wav");
}

// Ticking df_fixed_fov raises the initial 80 by 32768 to 32848; unticking b_ban takes 16 from 31
// and leaves 15. The member's own line and the total's line must both follow.
TEST_F(ConfigWriter, FlagBlocksFollowTheCheckBoxes) {
    session.SetCheckState(session.FindMemberTag("df_fixed_fov"), Checked);
    session.SetCheckState(session.FindMemberTag("b_ban"), Unchecked);
    set(W::Form1, "SAC", "50");
    ASSERT_TRUE(write());
    const auto lines = written();
    EXPECT_EQ(lines[127], "// set df_fixed_fov 32768");
    EXPECT_EQ(lines[132], "set dmflags 32848");
    EXPECT_EQ(lines[157], "// set b_ban 0");
    EXPECT_EQ(lines[159], "set sv_botdetection 15");
    EXPECT_EQ(lines[212], "// set sa_cells 50");
}

TEST_F(ConfigWriter, WritingTwiceGivesTheSameFileAndReplacesEverything) {
    // The long tail of x would still be there if the new text were laid over the old file without
    // cutting it off.
    platform.addFile(kCfgPath, "exec old.cfg\r\nset junk 1\r\n" + std::string(20000, 'x'));
    ASSERT_TRUE(write());
    const std::string first = platform.fileContent(kCfgPath);
    EXPECT_EQ(first, ReadFixture("default.cfg"));
    ASSERT_TRUE(write());
    EXPECT_EQ(platform.fileContent(kCfgPath), first);
}

// Two failures are tried: a file that cannot be opened for writing, and a write that fails on a
// new path. The first must leave the old content, the second no partial file.
TEST_F(ConfigWriter, FailedWriteKeepsTheFileAndConfigSaved) {
    platform.addFile(kCfgPath, "old content\r\n", false, false, /*readOnly=*/true);
    std::string error;
    EXPECT_FALSE(Write_Config_File(session, error));
    EXPECT_EQ(error, "Access is denied.");
    EXPECT_EQ(platform.fileContent(kCfgPath), "old content\r\n");
    EXPECT_EQ(session.ConfigSaved, 0);

    platform.failWrites = "There is not enough space on the disk.";
    set(W::frmMain, "FFile", "C:\\QUAKE2\\HALVORIN\\other.cfg");
    // Emptied first, so the text checked next can only come from the second call.
    error.clear();
    EXPECT_FALSE(Write_Config_File(session, error));
    EXPECT_EQ(error, "There is not enough space on the disk.");
    EXPECT_FALSE(platform.hasFile("C:\\QUAKE2\\HALVORIN\\other.cfg"));
    EXPECT_EQ(session.ConfigSaved, 0);
}

}  // namespace
}  // namespace hv::test
