// File > Run this Server: its command line and the way it starts the server.
#include <gtest/gtest.h>

#include <string>

#include "core/app/server_launcher.h"
#include "fake_platform.h"

namespace hv {
namespace {

// Covers the server start from the controls' texts to the started process. ServerCommandLine
// builds a program path and a tail from five texts, and runquake2_Click uses such a line after a
// save step. The click tests pin the order: the save callback runs first, FFile is read after it,
// the QDIR folder must then become current, and only after that does the process start. Without a
// chosen file the run ends on the first page with no message of its own; a bad folder or a failed
// start gives one critical message.
TEST(ServerCommandLine, JoinsTheTenPiecesWithOnlyGameFolderAndFileNameLowerCased) {
    const struct {
        // The fields stand in the order of the arguments: the Quake 2 folder, the game folder, the
        // dedicated switch, the port and the configuration file's path.
        const char *QDIR, *FGD, *FDS, *FPORT, *FFile;
        // The tail begins with its own blank, so program and tail joined as they stand give the
        // whole line that text() returns.
        std::string program, tail;
    } cases[] = {
        {"C:\\QUAKE2", "HALVORIN", "1", "27910", "C:\\QUAKE2\\HALVORIN\\Server.CFG",
         "C:\\QUAKE2\\quake2.exe", " +set game halvorin +set dedicated 1 +set port 27910 +exec server.cfg"},
        // A bare file name is the whole name.
        {"C:\\QUAKE2", "halvorin", "0", "27910", "server.cfg",
         "C:\\QUAKE2\\quake2.exe", " +set game halvorin +set dedicated 0 +set port 27910 +exec server.cfg"},
        // Only the name goes after +exec; QDIR keeps its case.
        {"D:\\Games\\Q2", "Halvorin", "1", "27910", "D:\\Games\\Q2\\BIG.CFG",
         "D:\\Games\\Q2\\quake2.exe", " +set game halvorin +set dedicated 1 +set port 27910 +exec big.cfg"},
        // An empty port leaves the two pieces side by side.
        {"C:\\QUAKE2", "HALVORIN", "1", "", "C:\\Q\\s.cfg",
         "C:\\QUAKE2\\quake2.exe", " +set game halvorin +set dedicated 1 +set port  +exec s.cfg"},
        // The switch and the port keep their case; nothing is tested or checked.
        {"c:\\Quake2", "HalVorin", "On", "27910X", "C:\\Q\\Mixed.Cfg",
         "c:\\Quake2\\quake2.exe", " +set game halvorin +set dedicated On +set port 27910X +exec mixed.cfg"},
        // A path ending in a backslash has no file name.
        {"C:\\QUAKE2", "HALVORIN", "1", "27910", "C:\\QUAKE2\\",
         "C:\\QUAKE2\\quake2.exe", " +set game halvorin +set dedicated 1 +set port 27910 +exec "},
        // Blanks, quotes and shell characters reach the line as plain text, unquoted.
        {"C:\\Program Files\\Q \"2\"; & $HOME", "My Mod;&$X", "1 & del", "27910;rm", "C:\\a b\\My \"Cfg\"$;&.CFG",
         "C:\\Program Files\\Q \"2\"; & $HOME\\quake2.exe",
         " +set game my mod;&$x +set dedicated 1 & del +set port 27910;rm +exec my \"cfg\"$;&.cfg"},
        // Non-ASCII letters are left as they are; only A-Z change.
        {"C:\\SPI\xC3\x84LE", "H\xC3\x84LV\xC3\x96RIN", "1", "27910", "C:\\x\\\xC3\x9C" "BER.CFG",
         "C:\\SPI\xC3\x84LE\\quake2.exe",
         " +set game h\xC3\x84lv\xC3\x96rin +set dedicated 1 +set port 27910 +exec \xC3\x9C" "ber.cfg"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ServerCommandLine(c.QDIR, c.FGD, c.FDS, c.FPORT, c.FFile);
        EXPECT_EQ(line.program, c.program) << c.FFile;
        EXPECT_EQ(line.tail, c.tail) << c.FFile;
    }
    EXPECT_EQ(ServerCommandLine("C:\\QUAKE2", "HALVORIN", "1", "27910",
                                "C:\\QUAKE2\\HALVORIN\\Server.CFG").text(),
              "C:\\QUAKE2\\quake2.exe +set game halvorin +set dedicated 1 +set port 27910 +exec "
              "server.cfg");
}

TEST(ConfigFileName, IsThePartAfterTheLastBackslash) {
    EXPECT_EQ(ConfigFileName("C:\\QUAKE2\\HALVORIN\\Server.CFG"), "Server.CFG");
    EXPECT_EQ(ConfigFileName("server.cfg"), "server.cfg");
    // The backslash is the last character, so nothing follows it: the result is empty, not the
    // folder's name.
    EXPECT_EQ(ConfigFileName("C:\\QUAKE2\\"), "");
    EXPECT_EQ(ConfigFileName(""), "");
}

// Gives each test a platform with the game folder and one configuration file, but leaves the
// controls at the session's start values. A test that doesn't set QDIR therefore runs with NONE in
// it.
struct RunServer : ::testing::Test {
    RunServer() {
        platform.addFolder("C:\\QUAKE2\\HALVORIN");
        platform.addFile("C:\\QUAKE2\\HALVORIN\\Server.CFG", "");
    }
    void set(const char* control, std::string text) {
        session.Assign(WindowId::frmMain, control, std::move(text));
    }
    // Sets the three controls the usual run needs. The dedicated switch and the port are left
    // alone, so the 1 and 27910 in the expected lines are the session's own start values.
    void setUsual() {
        set("QDIR", "C:\\QUAKE2");
        set("FGD", "HALVORIN");
        set("FFile", "C:\\QUAKE2\\HALVORIN\\Server.CFG");
    }
    // Records when Save ran: what the launcher had started by then.
    SaveCommand recordingSave() {
        // Each save adds one entry, so the size of the list counts the saves and an entry of 0
        // means that no process had been started yet.
        return [this](Session&) { startedWhenSaved.push_back(platform.started.size()); };
    }
    // Has to stay above the session: members are built in the order of their declaration, and the
    // session takes the platform in its initializer.
    test::FakePlatform platform;
    Session session{platform};
    std::vector<size_t> startedWhenSaved;
};

TEST_F(RunServer, SavesThenStartsTheServerInTheQuake2Folder) {
    setUsual();
    runquake2_Click(session, recordingSave());
    // One entry of 0 shows one save, made before the start; with the order reversed the entry
    // would be 1.
    EXPECT_EQ(startedWhenSaved, std::vector<size_t>{0});
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].line.program, "C:\\QUAKE2\\quake2.exe");
    EXPECT_EQ(platform.started[0].line.tail,
              " +set game halvorin +set dedicated 1 +set port 27910 +exec server.cfg");
    EXPECT_EQ(platform.started[0].folder, "C:\\QUAKE2");
    EXPECT_TRUE(platform.messages.empty());

    // Nothing is remembered: a second run starts a second server.
    runquake2_Click(session, recordingSave());
    EXPECT_EQ(platform.started.size(), 2u);
}

TEST_F(RunServer, StartsInAFolderOnAnotherDrive) {
    platform.addFile("D:\\Games\\Q2\\BIG.CFG", "");
    set("QDIR", "D:\\Games\\Q2");
    set("FGD", "baseq2");
    set("FFile", "D:\\Games\\Q2\\BIG.CFG");
    // Guards the premise of the test: the current folder is on C:, so the run has to change the
    // drive as well as the folder.
    ASSERT_EQ(platform.currentFolder().substr(0, 2), "C:");
    // A null save callback is accepted; the run skips the save and goes on to the start.
    runquake2_Click(session, nullptr);
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].folder, "D:\\Games\\Q2");
    EXPECT_EQ(platform.started[0].line.text(),
              "D:\\Games\\Q2\\quake2.exe +set game baseq2 +set dedicated 1 +set port 27910 +exec "
              "big.cfg");
}

TEST_F(RunServer, WithoutAChosenFileSelectsTheFirstPageAfterSaving) {
    // The start value NONE and an empty text both mean that no file is chosen.
    for (const char* none : {"NONE", ""}) {
        set("FFile", none);
        // Begins on another page, so that page 0 afterwards proves the run selected it.
        session.SetCurrentPage(3);
        // Both rounds share the fixture, so the record is emptied for the count of one to mean
        // this round's save.
        startedWhenSaved.clear();
        runquake2_Click(session, recordingSave());
        EXPECT_EQ(startedWhenSaved.size(), 1u) << none;
        EXPECT_EQ(session.CurrentPage(), 0) << none;
        EXPECT_TRUE(platform.started.empty()) << none;
        EXPECT_TRUE(platform.messages.empty()) << none;  // Save's warning is Save's own
    }
}

TEST_F(RunServer, AFolderThatCannotBeMadeCurrentIsReportedAndNothingStarts) {
    set("FFile", "C:\\QUAKE2\\HALVORIN\\Server.CFG");  // QDIR still "NONE"
    const std::string before = platform.currentFolder();
    runquake2_Click(session, nullptr);
    EXPECT_TRUE(platform.started.empty());
    // A refused change must leave the current folder where it was.
    EXPECT_EQ(platform.currentFolder(), before);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].style, msg::Critical);
    EXPECT_EQ(platform.messages[0].title, "Halvorin Launcher");
    EXPECT_NE(platform.messages[0].prompt.find("NONE"), std::string::npos);
    EXPECT_NE(platform.messages[0].prompt.find("\rThe folder does not exist."), std::string::npos);
}

TEST_F(RunServer, AFailedStartNamesTheProgramAndThePlatformsReason) {
    setUsual();
    platform.failProcessStart = true;
    runquake2_Click(session, nullptr);
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& m = platform.messages[0];
    EXPECT_EQ(m.style, msg::Critical);
    EXPECT_EQ(m.title, "Halvorin Launcher");
    EXPECT_NE(m.prompt.find("C:\\QUAKE2\\quake2.exe"), std::string::npos) << m.prompt;
    EXPECT_NE(m.prompt.find("The program cannot be started."), std::string::npos) << m.prompt;

    // The program goes on: the next run starts the server.
    platform.failProcessStart = false;
    runquake2_Click(session, nullptr);
    // The failed try left no entry, so the count of one is the second run alone.
    EXPECT_EQ(platform.started.size(), 1u);
}

TEST_F(RunServer, TheFileIsReadAfterSaveRan) {
    set("QDIR", "C:\\QUAKE2");
    set("FFile", "NONE");
    // FFile is NONE on entry and gets its name only inside the callback. A check made before the
    // save would find no file, select the first page and start nothing.
    runquake2_Click(session, [](Session& s) {
        s.Assign(WindowId::frmMain, "FFile", "C:\\QUAKE2\\HALVORIN\\Late.cfg");
    });
    ASSERT_EQ(platform.started.size(), 1u);
    // Cuts the tail at its last blank, which leaves the blank and the file name: Late.cfg must
    // arrive as late.cfg.
    EXPECT_EQ(platform.started[0].line.tail.substr(platform.started[0].line.tail.rfind(' ')),
              " late.cfg");
}

}  // namespace
}  // namespace hv
