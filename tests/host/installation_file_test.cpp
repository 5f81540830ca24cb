// The installation file hvlaunch.ini: its settings, its drive map, and what is missing.
#include "host/installation_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <chrono>
#include <future>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "host/drive_map.h"
#include "host_test_support.h"

namespace hv::host {
namespace {

using test::TempTree;

// Checks the way from the text of hvlaunch.ini to settings and drives. ParseInstallationFile works
// on text alone, so most cases need no disk; LoadInstallationFile looks for the file in a given
// folder; DriveMap::DrivesOf then turns the parsed drive lines into host folders. The flag
// hasDrives links the last two steps, since it separates a file without a drive section from one
// whose section is empty.
struct ParseCase {
    const char* name;
    const char* text;
    Installation expected;
};

TEST(InstallationFile, ReadsTheSettingsAndLeavesMissingOnesEmpty) {
    // Expected values stand in the order password, master servers, web host, report address. A
    // semicolon or hash starts a comment only at the start of a line, so RCONPASSWORD=a;b#c keeps
    // its whole value. Section and key names match in any letter case.
    const ParseCase cases[] = {
        {"empty file", "", {}},
        {"every key",
         "[Installation]\nRconPassword=pw\nMasterServers=a.example b.example\n"
         "WebHost=www.example.org\nBugReportAddress=bugs@example.org\n",
         {"pw", "a.example b.example", "www.example.org", "bugs@example.org"}},
        {"some keys", "[Installation]\nWebHost=www.example.org\n", {"", "", "www.example.org", ""}},
        {"keys of another section", "[Other]\nWebHost=www.example.org\n", {}},
        {"keys before any section", "WebHost=www.example.org\n", {}},
        {"empty values", "[Installation]\nRconPassword=\nWebHost=\n", {}},
        {"letter case, blanks, CR LF, comments, BOM",
         "\xEF\xBB\xBF; a comment\r\n[ installation ]\r\n  webhost =  www.example.org \r\n"
         "# another\r\nRCONPASSWORD=a;b#c\r\n",
         {"a;b#c", "", "www.example.org", ""}},
        {"quoted value keeps its blanks",
         "[Installation]\nRconPassword=\" p w \"\n",
         {" p w ", "", "", ""}},
        {"the first line of a key counts",
         "[Installation]\nWebHost=first\nWebHost=second\n",
         {"", "", "first", ""}},
        {"no equals sign", "[Installation]\nWebHost\n", {}},
    };
    for (const ParseCase& c : cases) {
        const Installation got = ParseInstallationFile(c.text).installation;
        // Compared field by field, so that a failure shows which setting differs.
        EXPECT_EQ(got.RconPassword, c.expected.RconPassword) << c.name;
        EXPECT_EQ(got.MasterServers, c.expected.MasterServers) << c.name;
        EXPECT_EQ(got.WebHost, c.expected.WebHost) << c.name;
        EXPECT_EQ(got.BugReportAddress, c.expected.BugReportAddress) << c.name;
    }
}

TEST(InstallationFile, ReadsTheDriveMap) {
    // Five lines under [Drives] leave two drives: CC is not a single letter, d has no folder, and
    // the second C loses to the first. Letters come out in lower case, and the Z under
    // [Installation] is no drive.
    const InstallationFile file = ParseInstallationFile(
        "[Drives]\nC=/home/me\nz = /\nCC=/not/a/drive\nd=\nC=/second\n[Installation]\nZ=/x\n");
    EXPECT_TRUE(file.hasDrives);
    // Stops the test here if the count is wrong, before the list is indexed.
    ASSERT_EQ(file.drives.size(), 2u);
    EXPECT_EQ(file.drives[0].letter, 'c');
    EXPECT_EQ(file.drives[0].root, "/home/me");
    EXPECT_EQ(file.drives[1].letter, 'z');
    EXPECT_EQ(file.drives[1].root, "/");

    // The section heading alone sets the flag, even with no drive below it.
    EXPECT_TRUE(ParseInstallationFile("[Drives]\n").hasDrives);
    EXPECT_FALSE(ParseInstallationFile("[Installation]\nWebHost=x\n").hasDrives);
}

TEST(InstallationFile, LoadsFromTheProgramFolderOnly) {
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    // A folder without the file gives empty settings, not an error.
    EXPECT_EQ(LoadInstallationFile(tree.root()).installation.WebHost, "");
    EXPECT_FALSE(LoadInstallationFile(tree.root()).hasDrives);

    tree.file("hvlaunch.ini", "[Installation]\nWebHost=www.example.org\n[Drives]\nC=/\n");
    // The same folder is read again, so the new file must show up at once.
    const InstallationFile file = LoadInstallationFile(tree.root());
    EXPECT_EQ(file.installation.WebHost, "www.example.org");
    EXPECT_TRUE(file.hasDrives);
}

#ifndef Q_OS_WIN
// A FIFO in place of the file would hold the start in open(): it counts as no file at all.
TEST(InstallationFile, WhatIsNoRegularFileCountsAsAbsent) {
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    // Kept in a variable because mkfifo and open below use a pointer into its bytes.
    const QByteArray fifo = QFile::encodeName(tree.path("hvlaunch.ini"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);
    // Opening a FIFO for reading blocks until a writer comes, so the load runs on its own thread
    // and the test can limit the wait to five seconds.
    auto loading =
        std::async(std::launch::async, [&] { return LoadInstallationFile(tree.root()); });
    if (loading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the start waits on a FIFO";
        // A writer that says nothing lets the waiting open() end.
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        // The descriptor is negative when no reader has the FIFO open, as O_NONBLOCK makes open()
        // fail then.
        if (fd >= 0) ::close(fd);
    }
    // Waits for the thread to end, so the writer above has to come first or a blocked load would
    // hang the test here.
    const InstallationFile file = loading.get();
    EXPECT_FALSE(file.hasDrives);
    EXPECT_EQ(file.installation.WebHost, "");
}

TEST(InstallationFile, DrivesDefaultToTheHomeFolderAndTheRoot) {
    // A default InstallationFile stands for a file without a drive section, which brings in the
    // two default drives.
    const auto drives = DriveMap::DrivesOf(InstallationFile{});
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].letter, 'c');
    EXPECT_EQ(drives[0].root, QDir::homePath());
    EXPECT_EQ(drives[1].letter, 'z');
    EXPECT_EQ(drives[1].root, QStringLiteral("/"));
}

TEST(InstallationFile, DriveFoldersMayStartAtTheHomeFolderButNotBeRelative) {
    const auto drives =
        DriveMap::DrivesOf(ParseInstallationFile("[Drives]\nC=~\nD=~/games\nE=games\nF=/srv\n"));
    // E=games is relative and is left out, so F moves up to index 2; a leading ~ becomes the home
    // folder.
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[0].root, QDir::homePath());
    EXPECT_EQ(drives[1].root, QDir::homePath() + QStringLiteral("/games"));
    EXPECT_EQ(drives[2].letter, 'f');

    // An empty section is taken at its word: no drives at all, rather than the default pair.
    EXPECT_TRUE(DriveMap::DrivesOf(ParseInstallationFile("[Drives]\n")).empty());
}
#endif

}  // namespace
}  // namespace hv::host
