// The main window's load: "Use Default" and the search for the Halvorin folder on C: to F:.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/startup.h"
#include "fake_platform.h"

namespace hv {
namespace {

// Covers the main window's load, which looks for ordinary files in one fixed folder on the drives
// C: to F: and sets the drive, the folder and the QDIR and FGD texts from the first hit. A hit
// does not end the search, so this list of four lookups, in their order, is compared with what the
// platform recorded. Without a hit one message appears and the current folder of C: is used
// instead. The tests lay out the disk before they call the load.
const std::vector<std::string> kProbed = {"c:\\quake2\\halvorin\\", "d:\\quake2\\halvorin\\",
                                          "e:\\quake2\\halvorin\\", "f:\\quake2\\halvorin\\"};

// Holds no session: each test first prepares its drives and files and then makes the session
// itself.
struct StartUp : ::testing::Test {
    test::FakePlatform platform;

    const std::string& text(Session& s, const char* control) {
        return s.Text(WindowId::frmMain, control);
    }
};

TEST_F(StartUp, TakesTheFirstDriveInOrderAndStillProbesAllFour) {
    platform.addFile("C:\\QUAKE2\\HALVORIN\\gamex86.dll", "");
    // This folder would count as well; it must lose to C: although it is still probed.
    platform.addFile("E:\\QUAKE2\\HALVORIN\\gamex86.dll", "");
    Session session(platform);
    frmMain_Form_Load(session);

    EXPECT_EQ(platform.listed, kProbed);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(session.FileFound, -1);
    // The letter case is part of the check: for C: the drive reads c: while the folder begins with
    // C:, whereas the other drives use a small letter in both.
    EXPECT_EQ(session.Drive(), "c:");
    EXPECT_EQ(session.DirPath(), "C:\\QUAKE2\\HALVORIN");
    // The folder is shown in two parts: C:\QUAKE2\HALVORIN gives C:\QUAKE2 here and HALVORIN in
    // FGD.
    EXPECT_EQ(text(session, "QDIR"), "C:\\QUAKE2");
    EXPECT_EQ(text(session, "FGD"), "HALVORIN");
}

TEST_F(StartUp, UsesTheLiteralsOfTheDriveThatHit) {
    const struct {
        char drive;
        std::string dirPath, qdir;
    } cases[] = {
        {'d', "d:\\QUAKE2\\HALVORIN", "d:\\QUAKE2"},
        {'e', "e:\\QUAKE2\\HALVORIN", "e:\\QUAKE2"},
        {'f', "f:\\QUAKE2\\HALVORIN", "f:\\QUAKE2"},
    };
    for (const auto& c : cases) {
        test::FakePlatform p;
        // The folder is made in mixed case, yet the expected texts have QUAKE2 and HALVORIN in
        // capitals: they are fixed and not read from the disk.
        p.addFile(std::string{c.drive} + ":\\Quake2\\Halvorin\\motd.txt", "");
        Session session(p);
        frmMain_Form_Load(session);
        EXPECT_EQ(p.listed, kProbed) << c.drive;
        EXPECT_TRUE(p.messages.empty()) << c.drive;
        EXPECT_EQ(session.FileFound, 0) << c.drive;  // the C: probe's result
        EXPECT_EQ(session.Drive(), std::string({c.drive, ':'}));
        EXPECT_EQ(session.DirPath(), c.dirPath);
        EXPECT_EQ(session.Text(WindowId::frmMain, "QDIR"), c.qdir);
        EXPECT_EQ(session.Text(WindowId::frmMain, "FGD"), "HALVORIN");
    }
}

TEST_F(StartUp, AFolderWithoutAnOrdinaryFileDoesNotCount) {
    platform.addFolder("C:\\QUAKE2\\HALVORIN\\cfg");
    platform.addFile("C:\\QUAKE2\\HALVORIN\\hidden.dat", "", /*hidden=*/true);
    platform.addFile("C:\\QUAKE2\\HALVORIN\\system.dat", "", false, /*system=*/true);
    platform.addFile("D:\\QUAKE2\\HALVORIN\\gamex86.dll", "");
    Session session(platform);
    frmMain_Form_Load(session);
    // The folder on C: holds only a subfolder, a hidden file and a system file, so its probe gives
    // 0 and D: is taken.
    EXPECT_EQ(session.FileFound, 0);
    EXPECT_EQ(session.Drive(), "d:");
    EXPECT_EQ(session.DirPath(), "d:\\QUAKE2\\HALVORIN");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StartUp, NoFolderAnywhereTellsOnceAndFallsBackToTheCurrentFolderOfC) {
    platform.addFolder("C:\\GAMES");
    std::string error;
    ASSERT_TRUE(platform.ChangeDirectory("C:\\GAMES", error));
    // Makes D: a drive without the folder, so that a drive being present is not enough for a hit.
    platform.addDrive('d');
    Session session(platform);
    frmMain_Form_Load(session);

    EXPECT_EQ(platform.listed, kProbed);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "You do not have a Halvorin directory,\rinsure you point the right Halvorin "
              "directory");
    EXPECT_EQ(platform.messages[0].style, msg::OkOnly);
    EXPECT_EQ(platform.messages[0].title, "No Halvorin Directory");
    EXPECT_EQ(session.Drive(), "c:");
    EXPECT_EQ(session.DirPath(), "C:\\GAMES");
    // C:\GAMES splits into C: and GAMES, so QDIR has no backslash at its end even for a folder
    // right under the root.
    EXPECT_EQ(text(session, "QDIR"), "C:");
    EXPECT_EQ(text(session, "FGD"), "GAMES");
}

TEST_F(StartUp, LeavesTheAddressSwitchOnAndNoFileChosen) {
    platform.addFile("C:\\QUAKE2\\HALVORIN\\gamex86.dll", "");
    Session session(platform);
    frmMain_Form_Load(session);
    EXPECT_TRUE(session.ipCheck());
    EXPECT_EQ(session.SavedIP(), "");
    // The control's name is turned into an index once, and text and state are then asked by that
    // index.
    const int ip = session.frmMain().at("IP");
    EXPECT_EQ(session.frmMain().text(ip), "");
    // While the switch is on, the address box is empty, disabled and grey.
    EXPECT_FALSE(session.frmMain().state(ip).enabled);
    EXPECT_EQ(session.frmMain().state(ip).background, Background::LightGrey);
    EXPECT_EQ(text(session, "FFile"), "NONE");
    EXPECT_EQ(session.CurrentPage(), 2);  // the splash decides the page
}

}  // namespace
}  // namespace hv
