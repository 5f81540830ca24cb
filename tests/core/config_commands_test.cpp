// File > Save, Save As and Open as the user meets them: dialogs, questions, messages, files.
#include <gtest/gtest.h>

#include "config_support.h"
#include "core/config_file/config_file.h"

namespace hv::test {
namespace {

using W = WindowId;

const char* const kOther = "C:\\QUAKE2\\HALVORIN\\other.cfg";
const std::string kCritical =
    "One of the critical settings has not been set,\rsee the yellow highlighted fields";

class ConfigCommands : public ::testing::Test, public ConfigFixture {
protected:
    Background ffileColour() const {
        return session.frmMain().state(session.frmMain().at("FFile")).background;
    }
    // ASSERT_GT keeps the element accesses below it inside the list; when it fails it returns from
    // this helper only, so the calling test goes on.
    void expectMessage(size_t i, const std::string& prompt, int style, const std::string& title) {
        ASSERT_GT(platform.messages.size(), i);
        EXPECT_EQ(platform.messages[i].prompt, prompt);
        EXPECT_EQ(platform.messages[i].style, style);
        EXPECT_EQ(platform.messages[i].title, title);
    }
    void expectReplaceQuestion(size_t i) {
        expectMessage(i, "Replace File ?", 20, "Configuration File Exists Warning");
    }
    void chooseInDialog(const std::string& path) {
        platform.dialogAnswers.push_back(FileDialogResult{false, path});
    }
};

TEST_F(ConfigCommands, SaveWithoutAFileShowsTheFirstPageAndTheWarning) {
    // FFile holding NONE and FFile holding nothing both count as no file chosen, so each must stop
    // the save in the same way.
    for (const char* none : {"NONE", ""}) {
        platform.messages.clear();
        set(W::frmMain, "FFile", none);
        // Starts away from page 0, otherwise the check of CurrentPage below would pass without a
        // page change.
        session.SetCurrentPage(2);
        mnuFileSave_Click(session);
        EXPECT_EQ(session.CurrentPage(), 0);
        ASSERT_EQ(platform.messages.size(), 1u);
        expectMessage(0, kCritical, 16, "Halvorin Launcher File Warning");
        EXPECT_TRUE(platform.dialogs.empty());
        EXPECT_EQ(session.ConfigSaved, 0);
        EXPECT_EQ(session.SaveAsPath, "");
    }
}

TEST_F(ConfigCommands, SaveWritesANewFileWithoutAQuestion) {
    set(W::frmMain, "FFile", kCfgPath);
    mnuFileSave_Click(session);
    EXPECT_TRUE(platform.messages.empty());
    // The expected text comes from ConfigFileText on the same session, so this proves that the
    // built text reaches the file whole, not that its lines are right.
    EXPECT_EQ(platform.fileContent(kCfgPath), ConfigFileText(session));
    EXPECT_EQ(session.SaveAsPath, kCfgPath);
    // The file exists by now, but FileFound still holds the result of the look made before the
    // write: 0 for not there, where an existing file gives -1.
    EXPECT_EQ(session.FileFound, 0);
    EXPECT_EQ(session.ConfigSaved, 1);
}

TEST_F(ConfigCommands, SaveAsksBeforeReplacingAndOnlyYesWrites) {
    platform.addFile(kCfgPath, "old\r\n");
    set(W::frmMain, "FFile", kCfgPath);
    // A No ends the save before the write, so the old content stays and ConfigSaved is not raised,
    // though FileFound is already -1.
    platform.answers = {msg::AnswerNo};
    mnuFileSave_Click(session);
    ASSERT_EQ(platform.messages.size(), 1u);
    expectReplaceQuestion(0);
    EXPECT_EQ(session.FileFound, -1);
    EXPECT_EQ(platform.fileContent(kCfgPath), "old\r\n");
    EXPECT_EQ(session.ConfigSaved, 0);

    platform.answers = {msg::AnswerYes};
    mnuFileSave_Click(session);
    ASSERT_EQ(platform.messages.size(), 2u);
    expectReplaceQuestion(1);
    EXPECT_EQ(platform.fileContent(kCfgPath), ConfigFileText(session));
    EXPECT_EQ(session.ConfigSaved, 1);
}

TEST_F(ConfigCommands, FailedWriteIsReportedAndKeepsTheFile) {
    // A read-only file still exists, so the replace question comes first as message 0 and the
    // write error follows as message 1.
    platform.addFile(kCfgPath, "old\r\n", false, false, /*readOnly=*/true);
    set(W::frmMain, "FFile", kCfgPath);
    mnuFileSave_Click(session);  // Yes by default
    ASSERT_EQ(platform.messages.size(), 2u);
    expectMessage(1,
                  std::string("The configuration file ") + kCfgPath +
                      " could not be written:\rAccess is denied.",
                  16, "Halvorin Launcher File Warning");
    EXPECT_EQ(platform.fileContent(kCfgPath), "old\r\n");
    EXPECT_EQ(session.ConfigSaved, 0);

    // Save As too, and the new path stays in FFile.
    platform.messages.clear();
    // The platform's reason becomes the last line of the message. kOther does not exist, so no
    // question comes before it and the error is message 0.
    platform.failWrites = "The device is not ready.";
    chooseInDialog(kOther);
    mnuFileSaveAs_Click(session);
    ASSERT_EQ(platform.messages.size(), 1u);
    expectMessage(0,
                  std::string("The configuration file ") + kOther +
                      " could not be written:\rThe device is not ready.",
                  16, "Halvorin Launcher File Warning");
    EXPECT_EQ(text(W::frmMain, "FFile"), kOther);
    EXPECT_FALSE(platform.hasFile(kOther));
    EXPECT_EQ(session.ConfigSaved, 0);
}

TEST_F(ConfigCommands, FailedWriteLeavesAnEarlierSaveCounted) {
    set(W::frmMain, "FFile", kCfgPath);
    mnuFileSave_Click(session);
    ASSERT_EQ(session.ConfigSaved, 1);
    platform.failWrites = "The device is not ready.";
    // kCfgPath exists after the first save, so this one asks, takes the default Yes and then
    // fails. ConfigSaved stays 1 because a failed write does not take back an earlier success.
    mnuFileSave_Click(session);
    EXPECT_EQ(session.ConfigSaved, 1);
}

TEST_F(ConfigCommands, SaveAsAtStartOffersNoneInTheDialog) {
    mnuFileSaveAs_Click(session);  // cancelled
    ASSERT_EQ(platform.dialogs.size(), 1u);
    const FileDialogRequest& r = platform.dialogs[0];
    EXPECT_EQ(r.title, "Open");
    EXPECT_EQ(r.filter, "All Files (*.CFG)|*.CFG");
    // The text of FFile goes into the request as it stands, so NONE ends up as both folder and
    // file name; having no backslash, it is its own file part.
    EXPECT_EQ(r.initialFolder, "NONE");
    EXPECT_EQ(r.fileName, "NONE");
    EXPECT_TRUE(r.cancelError);
    EXPECT_EQ(text(W::frmMain, "FFile"), "NONE");
    EXPECT_EQ(session.SaveAsPath, "");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ConfigCommands, SaveAsOffersTheCurrentFile) {
    set(W::frmMain, "FFile", kCfgPath);
    // This path differs from FFile, so finding it unchanged below shows that an empty name ends
    // Save As before SaveAsPath is set.
    session.SaveAsPath = "C:\\earlier.cfg";
    platform.dialogAnswers.push_back(FileDialogResult{false, ""});  // an empty name
    mnuFileSaveAs_Click(session);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    // The folder field carries the full path of FFile, while the name field gets just the part
    // after its last backslash.
    EXPECT_EQ(platform.dialogs[0].initialFolder, kCfgPath);
    EXPECT_EQ(platform.dialogs[0].fileName, "server.cfg");
    EXPECT_EQ(text(W::frmMain, "FFile"), kCfgPath);
    EXPECT_EQ(session.SaveAsPath, "C:\\earlier.cfg");
}

TEST_F(ConfigCommands, SaveAsToANewFileWritesItWithoutAQuestion) {
    chooseInDialog(kOther);
    mnuFileSaveAs_Click(session);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(text(W::frmMain, "FFile"), kOther);
    EXPECT_EQ(ffileColour(), Background::White);
    EXPECT_EQ(session.SaveAsPath, kOther);
    EXPECT_EQ(platform.fileContent(kOther), ConfigFileText(session));
    EXPECT_EQ(session.ConfigSaved, 1);
}

TEST_F(ConfigCommands, SaveAsToAnExistingFileAnsweredNoKeepsTheFile) {
    platform.addFile(kOther, "old\r\n");
    chooseInDialog(kOther);
    platform.answers = {msg::AnswerNo};
    mnuFileSaveAs_Click(session);
    ASSERT_EQ(platform.messages.size(), 1u);
    expectReplaceQuestion(0);
    // No holds back the write but not the choice: FFile already names kOther, so a later Save goes
    // to that file and asks again.
    EXPECT_EQ(text(W::frmMain, "FFile"), kOther);
    EXPECT_EQ(ffileColour(), Background::White);
    EXPECT_EQ(platform.fileContent(kOther), "old\r\n");
    EXPECT_EQ(session.ConfigSaved, 0);
}

TEST_F(ConfigCommands, ExistenceTestCountsOrdinaryFilesOnly) {
    platform.addFile("C:\\QUAKE2\\HALVORIN\\hidden.cfg", "", /*hidden=*/true);
    platform.addFile("C:\\QUAKE2\\HALVORIN\\system.cfg", "", false, /*system=*/true);
    platform.addFile(kCfgPath, "");
    // Hidden files, system files, folders and the empty path give 0 like a missing file; letter
    // case in the path does not matter.
    const struct {
        const char* path;
        int found;
    } cases[] = {{kCfgPath, -1},
                 {"c:\\quake2\\halvorin\\SERVER.CFG", -1},
                 {"C:\\QUAKE2\\HALVORIN\\hidden.cfg", 0},
                 {"C:\\QUAKE2\\HALVORIN\\system.cfg", 0},
                 {"C:\\QUAKE2\\HALVORIN", 0},
                 {"C:\\QUAKE2\\HALVORIN\\none.cfg", 0},
                 {"", 0}};
    for (const auto& c : cases) {
        session.SaveAsPath = c.path;
        // 7 is neither of the two results, so a path for which Does_File_Exist left FileFound
        // alone would show up.
        session.FileFound = 7;
        Does_File_Exist(session);
        EXPECT_EQ(session.FileFound, c.found) << c.path;
    }
}

TEST_F(ConfigCommands, FilePartOfAPath) {
    // The part starts after the last backslash, and without one the whole text comes back. A drive
    // colon does not separate, so C:server.cfg stays whole, and a path ending in a backslash gives
    // an empty part.
    const struct {
        const char* full;
        const char* part;
    } cases[] = {{"C:\\QUAKE2\\HALVORIN\\server.cfg", "server.cfg"},
                 {"NONE", "NONE"},
                 {"C:\\QUAKE2\\", ""},
                 {"", ""},
                 {"C:server.cfg", "C:server.cfg"},
                 {"\\x", "x"}};
    for (const auto& c : cases) EXPECT_EQ(Path_File_Part(c.full), c.part) << c.full;
}

TEST_F(ConfigCommands, OpenShowsTheDialogAtTheDirectoryList) {
    // The dialog's folder comes from the directory list that pickFolder sets, not from FFile, and
    // the name starts empty although FFile is filled.
    pickFolder();
    set(W::frmMain, "FFile", kCfgPath);
    mnuFileOpen_Click(session);  // cancelled
    ASSERT_EQ(platform.dialogs.size(), 1u);
    const FileDialogRequest& r = platform.dialogs[0];
    EXPECT_EQ(r.title, "Open");
    EXPECT_EQ(r.filter, "Quake Configuration Files (*.CFG)|*.CFG");
    EXPECT_EQ(r.initialFolder, "C:\\QUAKE2\\HALVORIN");
    EXPECT_EQ(r.fileName, "");
    EXPECT_FALSE(r.cancelError);
    EXPECT_EQ(text(W::frmMain, "FFile"), kCfgPath);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ConfigCommands, OpenReadsTheChosenFileAndSaveThenAsks) {
    // The content lacks the launcher's marker line, so the read raises one conversion warning;
    // that makes the replace question of the later save message 1.
    platform.addFile(kOther, "set maxclients 8\r\n");
    chooseInDialog(kOther);
    mnuFileOpen_Click(session);
    EXPECT_EQ(text(W::frmMain, "FFile"), kOther);
    EXPECT_EQ(ffileColour(), Background::White);
    EXPECT_EQ(text(W::frmMain, "FMC"), "8");
    EXPECT_EQ(session.CurrentPage(), 0);
    ASSERT_EQ(platform.messages.size(), 1u);  // the conversion warning
    EXPECT_EQ(session.ConfigSaved, 0);

    mnuFileSave_Click(session);
    ASSERT_EQ(platform.messages.size(), 2u);
    expectReplaceQuestion(1);
    EXPECT_EQ(platform.fileContent(kOther), ConfigFileText(session));
    EXPECT_EQ(session.ConfigSaved, 1);
}

TEST_F(ConfigCommands, OpenOfAMissingFileThenOfAnExistingOne) {
    chooseInDialog("C:\\QUAKE2\\HALVORIN\\missing.cfg");
    mnuFileOpen_Click(session);
    ASSERT_EQ(platform.messages.size(), 1u);
    expectMessage(0, "There is no such existing file!", 16, "Halvorin Launcher File Warning");
    // A failed open leaves FFile at NONE, the state in which Save shows its warning instead of
    // writing.
    EXPECT_EQ(text(W::frmMain, "FFile"), "NONE");
    EXPECT_EQ(ffileColour(), Background::LightYellow);

    platform.addFile(kCfgPath, ReadFixture("default.cfg"));
    chooseInDialog(kCfgPath);
    mnuFileOpen_Click(session);
    EXPECT_EQ(platform.messages.size(), 1u);  // the marker is there: no warning
    EXPECT_EQ(text(W::frmMain, "FFile"), kCfgPath);
    EXPECT_EQ(ffileColour(), Background::White);
}

}  // namespace
}  // namespace hv::test
