// Starting command lines: the server program run itself with its arguments as plain text,
// in the current folder; the programs the host does not have give a clear error.
#include "host/processes.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include "host_test_support.h"

namespace hv::host {
namespace {

using test::TempTree;

#ifndef Q_OS_WIN

class ProcessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.ok());
        platform = test::PlatformWith({{'c', tree.root()}, {'d', tree.folder("d")}});
    }

    // A stand-in for the server that writes its working folder and its arguments, one to a
    // line, into record.txt beside it (whole, by a rename, so the test never reads half).
    void MakeServer(const QString& relative, bool executable = true) {
        const QString record = QFileInfo(tree.path(relative)).path() + QStringLiteral("/record");
        tree.file(relative,
                  "#!/bin/sh\n{ pwd -P; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > '" +
                      record.toUtf8() + ".tmp' && mv '" + record.toUtf8() + ".tmp' '" +
                      record.toUtf8() + ".txt'\n");
        auto mode = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) mode |= QFile::ExeOwner;
        QFile::setPermissions(tree.path(relative), mode);
    }

    QStringList WaitForRecord(const QString& relative) {
        QFile f(tree.path(relative));
        QDeadlineTimer deadline(30000);
        while (!f.exists() && !deadline.hasExpired()) QThread::msleep(20);
        if (!f.open(QIODevice::ReadOnly)) return {"<no record>"};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    TempTree tree;
    std::unique_ptr<HostPlatform> platform;
};

TEST_F(ProcessesTest, RunsTheServerWithItsArgumentsAsPlainText) {
    MakeServer("Quake II Folder/quake2.exe");
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\QUAKE II FOLDER", error)) << error;
    const CommandLine line{"C:\\Quake II Folder\\QUAKE2.EXE",
                           " +set game halvorin +set hostname \"My;Server\" $(touch pwned)"
                           "  'quoted' `touch pwned2` +exec server.cfg"};
    ASSERT_TRUE(platform->StartProcess(line, error)) << error;
    EXPECT_EQ(WaitForRecord("Quake II Folder/record.txt"),
              (QStringList{tree.path("Quake II Folder"), "[+set]", "[game]", "[halvorin]", "[+set]",
                           "[hostname]", "[\"My;Server\"]", "[$(touch]", "[pwned)]", "['quoted']",
                           "[`touch]", "[pwned2`]", "[+exec]", "[server.cfg]"}));
    EXPECT_FALSE(QFileInfo::exists(tree.path("Quake II Folder/pwned")));
    EXPECT_FALSE(QFileInfo::exists(tree.path("Quake II Folder/pwned2")));
}

TEST_F(ProcessesTest, RunsInTheCurrentFolderOfTheCurrentDrive) {
    MakeServer("q2/quake2.exe");
    tree.folder("d/work");
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("D:\\work", error)) << error;
    ASSERT_TRUE(platform->StartProcess({"C:\\q2\\quake2.exe", ""}, error)) << error;
    EXPECT_EQ(WaitForRecord("q2/record.txt"), QStringList{tree.path("d/work")});
}

TEST_F(ProcessesTest, ProgramsThatCannotRunGiveAClearError) {
    MakeServer("plain/quake2.exe", /*executable=*/false);
    struct Case {
        CommandLine line;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {{"C:\\plain\\quake2.exe", " +set game halvorin"},
         {"C:\\plain\\quake2.exe", "not executable"}},
        {{"C:\\missing\\quake2.exe", " +exec x.cfg"},
         {"C:\\missing\\quake2.exe", "does not exist"}},
        {{"C:\\plain", ""}, {"C:\\plain", "not a file"}},
        {{"E:\\QUAKE2\\quake2.exe", ""}, {"E:", "does not exist"}},
        {{"winhlp32.exe", " C:\\hv.hlp"}, {"help viewer", "not available"}},
        {{"calc.exe", ""}, {"calc.exe", "not available"}},
        {{"notepad.exe", ""}, {"no file"}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform->StartProcess(c.line, error)) << c.line.text();
        for (const char* part : c.said) {
            EXPECT_NE(error.find(part), std::string::npos) << c.line.text() << ": " << error;
        }
    }
}

TEST_F(ProcessesTest, NotepadIsTheDesktopsEditorWithThePathAsOneArgument) {
    tree.file("Quake II/halvorin/cfg/motd.txt");
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\QUAKE II", error)) << error;
    Launch launch;
    const bool planned = PlanLaunch({"notepad.exe", " C:\\QUAKE II\\HALVORIN\\cfg\\motd.txt"},
                                    platform->drives(), launch, error);
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        EXPECT_FALSE(planned);
        EXPECT_NE(error.find("xdg-open"), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(planned) << error;
    EXPECT_TRUE(launch.program.endsWith(QStringLiteral("/xdg-open")));
    EXPECT_EQ(launch.arguments, QStringList{tree.path("Quake II/halvorin/cfg/motd.txt")});
    EXPECT_EQ(launch.folder, tree.path("Quake II"));
}

TEST_F(ProcessesTest, NothingStartsWhenTheCurrentFolderIsGone) {
    MakeServer("q2/quake2.exe");
    tree.folder("gone");
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\gone", error));
    QDir(tree.path("gone")).removeRecursively();
    EXPECT_FALSE(platform->StartProcess({"C:\\q2\\quake2.exe", ""}, error));
    EXPECT_NE(error.find("C:\\gone"), std::string::npos) << error;
}

#endif

TEST(SplitOnBlanks, TakesEveryOtherCharacterAsItStands) {
    EXPECT_EQ(SplitOnBlanks(" +set game  halvorin\t+exec \"a b\""),
              (QStringList{"+set", "game", "halvorin", "+exec", "\"a", "b\""}));
    EXPECT_TRUE(SplitOnBlanks("").isEmpty());
    EXPECT_TRUE(SplitOnBlanks("   ").isEmpty());
}

}  // namespace
}  // namespace hv::host
