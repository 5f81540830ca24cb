// The View menu's side files, opened in Notepad from the cfg folder beside the current file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/app/side_files.h"
#include "fake_platform.h"

namespace hv {
namespace {

// Notes which page was current when each message box came.
struct PageAtMessagePlatform : test::FakePlatform {
    // Null until the fixture sets it; a message box that came before that would be noted as page
    // -1.
    const Session* session = nullptr;
    std::vector<int> pages;
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        // The page is taken at the moment of the call. Reading it after SFiler has returned could
        // not show whether the page changed before or after the box.
        pages.push_back(session ? session->CurrentPage() : -1);
        return FakePlatform::MsgBox(prompt, style, title);
    }
};

// SFiler looks in the cfg folder beside FFile and starts Notepad with QDIR as its folder, so the
// fixture sets both controls and makes that cfg folder. It puts no file in it; each test adds what
// it needs.
struct SideFiles : ::testing::Test {
    SideFiles() {
        // The session already exists here, since members are built before the constructor's body
        // runs.
        platform.session = &session;
        platform.addFolder("C:\\QUAKE2\\HALVORIN\\cfg");
        set("QDIR", "C:\\QUAKE2");
        set("FFile", "C:\\QUAKE2\\HALVORIN\\server.cfg");
    }
    void set(const char* control, std::string text) {
        session.Assign(WindowId::frmMain, control, std::move(text));
    }
    // Declared before the session, which is built from it; the pointer back to the session can
    // only be filled in afterwards.
    PageAtMessagePlatform platform;
    Session session{platform};
};

TEST(SideFileTable, HoldsTheElevenItemsInMenuOrder) {
    ASSERT_EQ(kSideFiles.size(), 11u);
    EXPECT_EQ(kSideFiles.front().fileName, "bot_detected.txt");
    EXPECT_EQ(kSideFiles.front().control, "Bot_Detected");
    // With the first and last entries, this seventh one pins the menu order without repeating the
    // whole table.
    EXPECT_EQ(kSideFiles[6].fileName, "motd.txt");
    EXPECT_EQ(kSideFiles[6].control, "MOTD");
    EXPECT_EQ(kSideFiles.back().fileName, "user_o.txt");
    // Sets drop duplicates, so eleven entries in each prove that no file name and no control is
    // used twice.
    std::set<std::string_view> names, controls;
    for (const auto& item : kSideFiles) {
        names.insert(item.fileName);
        controls.insert(item.control);
    }
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(controls.size(), 11u);
}

TEST_F(SideFiles, OpensTheFileInNotepadFromTheQuake2Folder) {
    for (const auto& item : kSideFiles) {
        platform.addFile("C:\\QUAKE2\\HALVORIN\\cfg\\" + std::string(item.fileName), "x");
    }
    for (const auto& item : kSideFiles) {
        platform.started.clear();
        // Set to not found, so the -1 checked below must come from this round's search.
        session.FileFound = 0;
        SFiler(session, item.fileName);
        const std::string path = "C:\\QUAKE2\\HALVORIN\\cfg\\" + std::string(item.fileName);
        ASSERT_EQ(platform.started.size(), 1u) << item.fileName;
        EXPECT_EQ(platform.started[0].line.program, "notepad.exe");
        EXPECT_EQ(platform.started[0].line.tail, " " + path);
        EXPECT_EQ(platform.started[0].folder, "C:\\QUAKE2");
        // The lookup must ask for the same path that Notepad is given.
        EXPECT_EQ(platform.listed.back(), path);
        EXPECT_EQ(session.FileFound, -1);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SideFiles, WithoutAFileSelectsTheFirstPageThenSaysSo) {
    set("FFile", "NONE");
    SFiler(session, "user_o.txt");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "You have not loaded a Configuration file");
    EXPECT_EQ(platform.messages[0].style, msg::OkOnly);
    EXPECT_EQ(platform.messages[0].title, "File Error");
    // One box, and page 0 was already current when it came. A new session stands on page 2, so the
    // 0 shows that SFiler switched the page before it spoke.
    EXPECT_EQ(platform.pages, std::vector<int>{0});
    // FFile is checked before any search, so without a file the disk is not asked at all.
    EXPECT_TRUE(platform.listed.empty());
    EXPECT_TRUE(platform.started.empty());

    set("FFile", "");
    // An empty FFile counts as no file, just as NONE does.
    SFiler(session, "motd.txt");
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].prompt, "You have not loaded a Configuration file");
}

TEST_F(SideFiles, AMissingOrHiddenFileIsSaidToNotExist) {
    platform.addFile("C:\\QUAKE2\\HALVORIN\\cfg\\ip_banned.txt", "", /*hidden=*/true);
    platform.addFile("C:\\QUAKE2\\HALVORIN\\motd.txt", "");  // not in cfg
    // The first name exists only one folder up and the second is hidden in the right folder; both
    // must end in the same message.
    for (const char* name : {"motd.txt", "ip_banned.txt"}) {
        platform.messages.clear();
        // Starts at found, so the 0 below shows that the failed search wrote it.
        session.FileFound = -1;
        SFiler(session, name);
        ASSERT_EQ(platform.messages.size(), 1u) << name;
        EXPECT_EQ(platform.messages[0].prompt, "That file DOES NOT exist");
        EXPECT_EQ(platform.messages[0].style, msg::OkOnly);
        EXPECT_EQ(platform.messages[0].title, "File Error");
        EXPECT_EQ(session.FileFound, 0);
    }
    EXPECT_TRUE(platform.started.empty());
    // Saying that a file is missing must not create it.
    EXPECT_FALSE(platform.hasFile("C:\\QUAKE2\\HALVORIN\\cfg\\motd.txt"));
    // Page 2 is where a new session begins: a missing side file leaves the page alone, unlike a
    // missing configuration file.
    EXPECT_EQ(session.CurrentPage(), 2);
}

TEST_F(SideFiles, ABareFileNameLooksInTheCurrentFolder) {
    platform.addFile("C:\\WORK\\cfg\\maps_dm.txt", "");
    std::string error;
    ASSERT_TRUE(platform.ChangeDirectory("C:\\WORK", error));
    set("FFile", "server.cfg");
    SFiler(session, "maps_dm.txt");
    EXPECT_EQ(platform.listed.back(), "cfg\\maps_dm.txt");
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].line.text(), "notepad.exe cfg\\maps_dm.txt");
}

TEST_F(SideFiles, APathWithBlanksFollowsNotepadUnquoted) {
    platform.addFile("D:\\My Games\\Quake 2\\halvorin\\cfg\\user_m.txt", "");
    set("FFile", "D:\\My Games\\Quake 2\\halvorin\\My Server.cfg");
    SFiler(session, "user_m.txt");
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].line.text(),
              "notepad.exe D:\\My Games\\Quake 2\\halvorin\\cfg\\user_m.txt");
    // The folder comes from QDIR even though the file lies on another drive.
    EXPECT_EQ(platform.started[0].folder, "C:\\QUAKE2");
}

TEST_F(SideFiles, FailuresOfTheFolderChangeOrTheStartAreReported) {
    platform.addFile("C:\\QUAKE2\\HALVORIN\\cfg\\help.txt", "");
    set("QDIR", "Q:\\NOWHERE");
    // The side file exists, so the single message can only come from the folder change, and
    // Notepad must not start after it.
    SFiler(session, "help.txt");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].style, msg::Critical);
    EXPECT_NE(platform.messages[0].prompt.find("Q:\\NOWHERE"), std::string::npos);
    EXPECT_NE(platform.messages[0].prompt.find("The folder does not exist."), std::string::npos);
    EXPECT_TRUE(platform.started.empty());

    set("QDIR", "C:\\QUAKE2");
    platform.failProcessStart = true;
    SFiler(session, "help.txt");
    ASSERT_EQ(platform.messages.size(), 2u);
    // The message names the side file's path, and with it the platform's reason.
    EXPECT_NE(platform.messages[1].prompt.find("C:\\QUAKE2\\HALVORIN\\cfg\\help.txt"),
              std::string::npos);
    EXPECT_NE(platform.messages[1].prompt.find("The program cannot be started."),
              std::string::npos);
}

}  // namespace
}  // namespace hv
