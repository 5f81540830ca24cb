// The shared file dialog: its filter, the folder it opens in, and the answer in Windows form,
// also for a file that does not exist yet.
#include "host/file_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "host_test_support.h"
#include "modal_helpers.h"

namespace hv::host {
namespace {

using test::TempTree;

// Checks how the file dialog is set up and what it answers. The fixture makes a temporary tree
// drive C: and moves the platform into C:\work. Some tests build a dialog without showing it and
// read its properties. Others register an answer with WhenShown and then call ShowFileDialog,
// which hands back the chosen name.
TEST(FileDialog, FiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    // A description that already holds its pattern stays as it is; otherwise the pattern is added
    // in brackets, with semicolons turned into blanks, so Texts|*.txt;*.log becomes Texts (*.txt
    // *.log). Text without a bar gives no filter.
    const Case cases[] = {
        {"Quake Configuration Files (*.CFG)|*.CFG", {"Quake Configuration Files (*.CFG)"}},
        {"All Files (*.CFG)|*.CFG", {"All Files (*.CFG)"}},
        {"Texts|*.txt;*.log", {"Texts (*.txt *.log)"}},
        {"A (*.a)|*.a|B|*.b", {"A (*.a)", "B (*.b)"}},
        {"", {}},
        {"no pattern", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NameFilters(c.filter), c.expected) << c.filter;
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.ok());
        tree.file("Quake2/Halvorin/server.cfg");
        tree.folder("work");
        platform = test::PlatformOn(tree);
        std::string error;
        // Moves away from the root, so that falling back to the current folder gives work and
        // cannot be mistaken for C:\.
        ASSERT_TRUE(platform->ChangeDirectory("C:\\work", error));
    }

    // Declared before the platform, so it is destroyed after it and the folders outlast their
    // user.
    TempTree tree;
    std::unique_ptr<HostPlatform> platform;
};

TEST_F(FileDialogTest, OpensInWhatExistsOfTheInitialFolder) {
    struct Case {
        const char* initial;
        QString folder;
    };
    // Names match in any letter case, and parts that do not exist are dropped from the end:
    // gone\deeper\new.cfg loses all three and leaves Quake2/Halvorin. NONE, an empty text and the
    // unmapped drive Q: end in the current folder.
    const Case cases[] = {
        {"C:\\QUAKE2\\HALVORIN", tree.path("Quake2/Halvorin")},
        {"C:\\QUAKE2\\HALVORIN\\server.cfg", tree.path("Quake2/Halvorin")},
        {"C:\\QUAKE2\\HALVORIN\\gone\\deeper\\new.cfg", tree.path("Quake2/Halvorin")},
        {"C:\\", tree.root()},
        {"NONE", tree.path("work")},
        {"", tree.path("work")},
        {"Q:\\QUAKE2", tree.path("work")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartFolder(c.initial, platform->drives()), c.folder) << c.initial;
    }
}

TEST_F(FileDialogTest, IsAnOpenDialogForAnyName) {
    const FileDialogRequest request{"Open", "Quake Configuration Files (*.CFG)|*.CFG",
                                    "C:\\QUAKE2\\HALVORIN\\server.cfg", "NONE", true};
    const auto dialog = BuildFileDialog(request, platform->drives(), QString(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    // AnyFile lets the user accept a name that does not exist yet, which ExistingFile would
    // refuse.
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Quake Configuration Files (*.CFG)"});
    EXPECT_EQ(dialog->directory().path(), tree.path("Quake2/Halvorin"));
    EXPECT_FALSE(dialog->filter() & QDir::CaseSensitive);  // *.CFG shows server.cfg
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(FileDialogTest, AnswersANewFileInWindowsForm) {
    // Must be set before ShowFileDialog, which returns only once the dialog is answered.
    test::WhenShown<QFileDialog>([](QFileDialog* d) {
        d->selectFile(QStringLiteral("new.cfg"));
        static_cast<QDialog*>(d)->accept();  // as the Open button does
    });
    const FileDialogResult chosen = platform->ShowFileDialog(
        {"Open", "All Files (*.CFG)|*.CFG", "C:\\QUAKE2\\HALVORIN\\server.cfg", "", true});
    EXPECT_FALSE(chosen.cancelled);
    // The request says QUAKE2\HALVORIN, but the answer has the spelling found on disk.
    EXPECT_EQ(chosen.fileName, "C:\\Quake2\\Halvorin\\new.cfg");

    // Without a file name of its own, the dialog offers the last one again.
    test::WhenShown<QFileDialog>([](QFileDialog* d) { static_cast<QDialog*>(d)->accept(); });
    // Only the name new.cfg is carried over from the first answer; the folder comes from this
    // request.
    const FileDialogResult again =
        platform->ShowFileDialog({"Open", "All Files (*.CFG)|*.CFG", "C:\\WORK", "", false});
    EXPECT_EQ(again.fileName, "C:\\work\\new.cfg");
}

TEST_F(FileDialogTest, SaveAsOffersItsOwnNameAndNeverAnEarlierOne) {
    // With setsFileName the request decides, even when its name is empty. Without it, an empty
    // name gives way to the last one, but a name such as other.cfg still wins.
    const struct {
        const char* fileName;
        bool setsFileName;
        QString offered;
    } cases[] = {
        {"", true, ""},                        // no file chosen yet
        {"NONE", true, ""},                    // the same, as the file box says it
        {"server.cfg", true, "server.cfg"},    // the current file
        {"", false, "earlier.cfg"},            // File > Open leaves the last name
        {"other.cfg", false, "other.cfg"},
    };
    for (const auto& c : cases) {
        FileDialogRequest request{"Open", "All Files (*.CFG)|*.CFG", "NONE", c.fileName, true};
        request.setsFileName = c.setsFileName;
        const auto dialog = BuildFileDialog(request, platform->drives(),
                                            QStringLiteral("earlier.cfg"), nullptr);
        // Looks up the name box by the object name Qt's own dialog gives it; the check below stops
        // the test before a null pointer is used.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), c.offered) << c.fileName << c.setsFileName;
    }
}

TEST_F(FileDialogTest, CancellingAnswersNoName) {
    // With cancelError false a cancelled dialog is not reported as such, so the empty name is the
    // only sign of it.
    for (const bool cancelError : {true, false}) {
        test::WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
        const FileDialogResult r = platform->ShowFileDialog(
            {"Open", "All Files (*.CFG)|*.CFG", "NONE", "NONE", cancelError});
        EXPECT_EQ(r.cancelled, cancelError);
        EXPECT_EQ(r.fileName, "");
    }
}

}  // namespace
}  // namespace hv::host
