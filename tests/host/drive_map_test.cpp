// The launcher's drives over host folders: Windows-form paths, their host paths found without
// regard to letter case, and host paths mapped back.
#include "host/drive_map.h"

#include <gtest/gtest.h>

#include "host_test_support.h"

namespace hv::host {
namespace {

using test::TempTree;

// Checks the translation between Windows-form paths and host folders on a temporary tree built
// anew for each test. Drive C: covers the whole tree and D: a folder inside it, so a host path
// under that folder lies below both roots and the choice between them can be tested. A path is
// first made absolute against the current drive and folders, then matched to host names, and host
// paths are mapped back the other way.
class DriveMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running on a tree that was not
        // created.
        ASSERT_TRUE(tree.ok());
        tree.file("quake2/Halvorin/server.cfg");
        tree.folder("quake2/baseq2");
        tree.folder("d/work");
    }
    DriveMap map(const QString& start = QStringLiteral("/")) const {
        return DriveMap({{'c', tree.root()}, {'d', tree.path("d")}}, start);
    }

    TempTree tree;
};

TEST_F(DriveMapTest, AbsolutePathsFollowTheCurrentFolders) {
    DriveMap drives = map();
    // Each call sets the folder of the drive it names and makes that drive current, so the order
    // matters: C: keeps its own folder while D: ends up current.
    drives.setCurrentFolder("C:\\QUAKE2");
    drives.setCurrentFolder("d:\\work");  // the current drive is now D:
    struct Case {
        const char* path;
        const char* absolute;  // nullptr: refused
    };
    // "C:HALVORIN\\cfg" starts from C:'s folder although D: is current, while "\\GAMES" goes to
    // the root of the current drive. Extra ".." steps stop at the root. Letter case is kept as
    // given, even that of the drive.
    const Case cases[] = {
        {"C:\\QUAKE2\\HALVORIN", "C:\\QUAKE2\\HALVORIN"},
        {"c:\\quake2\\..\\x\\.\\y\\", "c:\\x\\y"},
        {"C:\\..\\..", "C:\\"},
        {"C:/QUAKE2//baseq2", "C:\\QUAKE2\\baseq2"},
        {"C:", "C:\\QUAKE2"},
        {"C:HALVORIN\\cfg", "C:\\QUAKE2\\HALVORIN\\cfg"},
        {"cfg\\motd.txt", "d:\\work\\cfg\\motd.txt"},
        {"\\GAMES", "d:\\GAMES"},
        {"..", "d:\\"},
        {"E:\\QUAKE2", nullptr},
        {"\\\\server\\share\\x", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto got = drives.absolute(c.path, error);
        if (c.absolute) {
            ASSERT_TRUE(got) << c.path << ": " << error;
            EXPECT_EQ(*got, c.absolute) << c.path;
        } else {
            EXPECT_FALSE(got) << c.path;
            EXPECT_FALSE(error.empty()) << c.path;
        }
    }
}

TEST_F(DriveMapTest, FindsNamesWithoutRegardToLetterCase) {
    const DriveMap drives = map();
    struct Case {
        const char* path;
        QString host;
    };
    const Case cases[] = {
        {"C:\\QUAKE2\\HALVORIN\\SERVER.CFG", tree.path("quake2/Halvorin/server.cfg")},
        {"c:\\quake2\\halvorin", tree.path("quake2/Halvorin")},
        // From the first name that is not there on, the names stay as written.
        {"C:\\QUAKE2\\HALVORIN\\New\\File.CFG", tree.path("quake2/Halvorin/New/File.CFG")},
        {"C:\\", tree.root()},
        {"D:\\WORK", tree.path("d/work")},
    };
    for (const Case& c : cases) {
        std::string error;
        // value_or turns a refusal into an empty string, which fails the comparison where a
        // dereference would be undefined.
        EXPECT_EQ(drives.hostPath(c.path, error).value_or(QString()), c.host) << c.path;
    }
}

TEST_F(DriveMapTest, PrefersTheNameAsWritten) {
    // The two names differ in case alone, so a search that ignored case from the start could
    // return the wrong one.
    tree.folder("Both/x");
    tree.folder("both/y");
    const DriveMap drives = map();
    std::string error;
    EXPECT_EQ(*drives.hostPath("C:\\both", error), tree.path("both"));
    EXPECT_EQ(*drives.hostPath("C:\\Both", error), tree.path("Both"));
}

TEST_F(DriveMapTest, MapsHostPathsBackThroughTheLongestRoot) {
    const DriveMap drives = map();
    // Also lies under C:'s root, as d\work\x.cfg; the longer root of D: wins.
    EXPECT_EQ(drives.windowsPath(tree.path("d/work/x.cfg")), "D:\\work\\x.cfg");
    EXPECT_EQ(drives.windowsPath(tree.path("quake2/Halvorin")), "C:\\quake2\\Halvorin");
    EXPECT_EQ(drives.windowsPath(tree.path("dx/y")), "C:\\dx\\y");  // at a name boundary only
    EXPECT_EQ(drives.windowsPath(tree.root()), "C:\\");
    EXPECT_EQ(drives.windowsPath(tree.path("d")), "D:\\");
    EXPECT_FALSE(drives.windowsPath(QStringLiteral("/somewhere/else")));
}

TEST_F(DriveMapTest, StartsInTheFolderOfTheDriveThatHoldsIt) {
    const DriveMap inside = map(tree.path("quake2/baseq2"));
    EXPECT_EQ(inside.currentDrive(), 'c');
    EXPECT_EQ(inside.currentFolder('c'), "C:\\quake2\\baseq2");
    EXPECT_EQ(inside.currentFolder('d'), "D:\\");

    // This start folder is inside both roots as well. The drive with the longer root takes it, and
    // C: stays at its own root.
    const DriveMap inD = map(tree.path("d/work"));
    EXPECT_EQ(inD.currentDrive(), 'd');
    EXPECT_EQ(inD.currentFolder('c'), "C:\\");

    // A start folder outside both roots leaves C: current at its root. A drive that is not mapped,
    // such as E:, has an empty current folder.
    const DriveMap outside = map(QStringLiteral("/"));
    EXPECT_EQ(outside.currentDrive(), 'c');
    EXPECT_EQ(outside.currentFolder('c'), "C:\\");
    EXPECT_EQ(outside.currentFolder('e'), "");
}

}  // namespace
}  // namespace hv::host
