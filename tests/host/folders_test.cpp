// The drive list and the directory list over real folders: drives, current folders, the
// change of the current directory, and the folders a path resolves to.
#include <gtest/gtest.h>

#include "host_test_support.h"

namespace hv::host {
namespace {

using test::TempTree;

// Checks drive and folder queries in Windows form against real folders. Drive c: is a temporary
// tree, d: a folder inside it, and f: a folder that is never made, while e: stays unmapped, so a
// missing folder and a missing drive can be told apart. Tests set the current directory with
// ChangeDirectory and then ask about paths; each test gets a new platform, so no current folder
// carries over.
class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.ok());
        tree.file("quake2/Halvorin/server.cfg");
        tree.folder("quake2/baseq2");
        tree.folder("d");
        platform = test::PlatformWith(
            {{'c', tree.root()}, {'d', tree.path("d")}, {'f', tree.path("no such folder")}});
    }

    TempTree tree;
    std::unique_ptr<HostPlatform> platform;
};

TEST_F(FoldersTest, ListsTheMappedDrives) {
    // The list comes from the map, not from the disk: f: is in it although its folder is missing.
    EXPECT_EQ(platform->Drives(), (std::vector<std::string>{"c:", "d:", "f:"}));
    EXPECT_EQ(platform->PlatformId(), 2);
}

TEST_F(FoldersTest, DriveCurrentFolder) {
    std::string folder, error;
    EXPECT_TRUE(platform->DriveCurrentFolder("D:", folder, error));
    EXPECT_EQ(folder, "D:\\");
    EXPECT_FALSE(platform->DriveCurrentFolder("e:", folder, error));  // not mapped
    // The message names the drive in upper case although e: was asked for.
    EXPECT_NE(error.find("E:"), std::string::npos);
    EXPECT_FALSE(platform->DriveCurrentFolder("f:", folder, error));  // its folder is missing
    EXPECT_NE(error.find("not ready"), std::string::npos);
}

TEST_F(FoldersTest, ChangeDirectoryMovesRelativePathsAndTheDrivesFolder) {
    std::string error, folder;
    ASSERT_TRUE(platform->ChangeDirectory("c:\\QUAKE2\\halvorin", error)) << error;
    EXPECT_TRUE(platform->ListsOrdinaryFile("server.cfg"));
    ASSERT_TRUE(platform->DriveCurrentFolder("C:", folder, error));
    EXPECT_EQ(folder, "c:\\QUAKE2\\halvorin");  // as given

    // A bare server.cfg is now looked up on D:, where there is none.
    ASSERT_TRUE(platform->ChangeDirectory("D:\\", error)) << error;
    EXPECT_FALSE(platform->ListsOrdinaryFile("server.cfg"));
    EXPECT_TRUE(platform->ListsOrdinaryFile("C:server.cfg"));  // C: keeps its folder

    // Refused in turn: a missing folder, a file, an unmapped drive and an empty path. D: must
    // still answer its root afterwards.
    EXPECT_FALSE(platform->ChangeDirectory("C:\\QUAKE2\\missing", error));
    EXPECT_FALSE(platform->ChangeDirectory("C:\\QUAKE2\\HALVORIN\\server.cfg", error));
    EXPECT_FALSE(platform->ChangeDirectory("E:\\", error));
    EXPECT_FALSE(platform->ChangeDirectory("", error));
    ASSERT_TRUE(platform->DriveCurrentFolder("D:", folder, error));
    EXPECT_EQ(folder, "D:\\");
}

TEST_F(FoldersTest, ResolvesFoldersAsGiven) {
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\QUAKE2", error));
    struct Case {
        const char* path;
        const char* resolved;  // nullptr: refused
    };
    // A closing backslash is dropped except at a root, and the letters of a folder stay as typed.
    // C: without a backslash means that drive's current folder, here C:\QUAKE2, and a relative
    // name is joined to the current directory.
    const Case cases[] = {
        {"C:\\QUAKE2\\HALVORIN", "C:\\QUAKE2\\HALVORIN"},
        {"C:\\QUAKE2\\HALVORIN\\", "C:\\QUAKE2\\HALVORIN"},
        {"c:\\Quake2\\halvorin", "c:\\Quake2\\halvorin"},
        {"C:\\", "C:\\"},
        {"C:", "C:\\QUAKE2"},
        {"d:", "D:\\"},
        {"baseq2", "C:\\QUAKE2\\baseq2"},
        {"C:\\QUAKE2\\missing", nullptr},
        {"C:\\QUAKE2\\HALVORIN\\server.cfg", nullptr},
        {"E:\\", nullptr},
        {"F:", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // Set anew for each case, to show that a refusal leaves the caller's string alone.
        std::string resolved = "unchanged";
        const bool ok = platform->ResolveFolder(c.path, resolved, error);
        if (c.resolved) {
            EXPECT_TRUE(ok) << c.path << ": " << error;
            EXPECT_EQ(resolved, c.resolved) << c.path;
        } else {
            EXPECT_FALSE(ok) << c.path;
            EXPECT_EQ(resolved, "unchanged") << c.path;
        }
    }
}

TEST_F(FoldersTest, SubFoldersAreSortedWithoutHiddenOnesOrFiles) {
    for (const char* name : {"beta", "Alpha", "gamma", ".hidden", "Beta2"}) {
        tree.folder(QStringLiteral("list/") + QLatin1String(name));
    }
    tree.file("list/afile");
    // Order ignores letter case: by plain character codes Beta2 would come before beta.
    EXPECT_EQ(platform->SubFolders("C:\\LIST"),
              (std::vector<std::string>{"Alpha", "beta", "Beta2", "gamma"}));
    // An empty folder, a missing one and an unmapped drive all give an empty list, so a caller
    // cannot tell them apart.
    EXPECT_TRUE(platform->SubFolders("C:\\QUAKE2\\baseq2").empty());
    EXPECT_TRUE(platform->SubFolders("C:\\missing").empty());
    EXPECT_TRUE(platform->SubFolders("E:\\").empty());
}

TEST_F(FoldersTest, ExecutablePathInWindowsForm) {
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // Needs a platform of its own, with the test program's folder as the root of C:, because the
    // program lies outside the fixture's tree.
    const auto here = test::PlatformWith({{'c', exe.absolutePath()}});
    EXPECT_EQ(here->ExecutablePath(), "C:\\" + exe.fileName().toStdString());
}

}  // namespace
}  // namespace hv::host
