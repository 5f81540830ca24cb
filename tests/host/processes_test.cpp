// Starting command lines: the server is the engine of the Quake II folder, run in a terminal
// (or with a log) with its arguments as plain text, in the current folder; the programs the
// host does not have give a clear error.
#include "host/processes.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QThread>

#include "fake_server.h"
#include "host_test_support.h"

namespace hv::host {
namespace {

using test::TempTree;

#ifndef Q_OS_WIN

using test::EngineRecord;
using test::OnlyOnPath;

class ProcessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.ok());
        platform = test::PlatformWith({{'c', tree.root()}, {'d', tree.folder("d")}});
    }

    // A stand-in for a server program: it writes its working folder and its arguments, one
    // to a line, into record.txt beside it.
    void MakeServer(const QString& relative, bool executable = true) {
        test::MakeEngine(tree, relative);
        if (!executable) {
            QFile::setPermissions(tree.path(relative), QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    // The folder and the arguments the server recorded.
    QStringList WaitForRecord(const QString& relative) {
        const EngineRecord r = test::WaitForEngine(tree.path(relative));
        return QStringList{r.folder} + r.arguments;
    }

    TempTree tree;
    std::unique_ptr<HostPlatform> platform;
};

TEST_F(ProcessesTest, RunsTheServerWithItsArgumentsAsPlainText) {
    const OnlyOnPath noTerminal(tree.path("bin"));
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
    const OnlyOnPath noTerminal(tree.path("bin"));
    MakeServer("q2/quake2.exe");
    tree.folder("d/work");
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("D:\\work", error)) << error;
    ASSERT_TRUE(platform->StartProcess({"C:\\q2\\quake2.exe", ""}, error)) << error;
    EXPECT_EQ(WaitForRecord("q2/record.txt"), QStringList{tree.path("d/work")});
}

// quake2.exe of a folder is the first executable file there named quake2.exe, quake2 or
// q2ded, in that order, whatever the letter case of the names on disk.
TEST_F(ProcessesTest, TheServerIsTheFirstEngineOfTheQuakeFolder) {
    const OnlyOnPath noTerminal(tree.path("bin"));
    struct Case {
        std::vector<std::pair<const char*, bool>> files;  // name, executable
        const char* engine;                               // "" when there is none
    };
    const Case cases[] = {
        {{{"quake2.exe", true}, {"quake2", true}, {"q2ded", true}}, "quake2.exe"},
        {{{"QUAKE2.EXE", false}, {"q2ded", true}, {"Quake2", true}}, "Quake2"},
        {{{"quake2.exe/", false}, {"quake2", false}, {"Q2DED", true}}, "Q2DED"},
        {{{"quake2.sh", true}, {"q2ded.exe", true}, {"quake2.exe/", false}}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("case%1").arg(++n);
        tree.folder(folder);
        for (const auto& [name, executable] : c.files) {
            const QString relative = folder + '/' + name;
            if (relative.endsWith('/')) {
                tree.folder(relative);
            } else {
                MakeServer(relative, executable);
            }
        }
        const std::string windowsFolder = "C:\\" + folder.toStdString();
        Launch launch;
        std::string error;
        const bool planned = PlanLaunch({windowsFolder + "\\quake2.exe", " +set game halvorin"},
                                        platform->drives(), launch, error);
        if (*c.engine == 0) {
            EXPECT_FALSE(planned) << folder.toStdString();
            EXPECT_NE(
                error.find("folder " + windowsFolder + " (" + tree.path(folder).toStdString() +
                           ") holds no executable file named quake2.exe, quake2 or q2ded"),
                std::string::npos)
                << error;
            continue;
        }
        ASSERT_TRUE(planned) << error;
        EXPECT_EQ(launch.program, tree.path(folder + '/' + c.engine));
        EXPECT_EQ(launch.arguments, (QStringList{"+set", "game", "halvorin"}));
    }
}

// The game folder and the file are named as they stand on disk; nothing else of the line
// changes, and a name found nowhere stays as the command line has it. Without a terminal the
// server's log goes into the game folder, or the Quake II folder when there is none.
TEST_F(ProcessesTest, TheGameFolderAndTheFileAreNamedAsOnDisk) {
    const OnlyOnPath noTerminal(tree.path("bin"));
    MakeServer("Q/q2ded");
    tree.file("Q/HalvorinMod/Server.CFG");
    tree.folder("Q/HalvorinMod/CfgDir");
    tree.file("Q/Top.cfg");
    tree.file("Q/Notes");
    tree.folder("Q/halvorin");  // the exact name, beside a mixed-case one
    tree.folder("Q/HALVORIN");
    struct Case {
        const char* tail;
        QStringList arguments;
        const char* logFolder;
    };
    const Case cases[] = {
        {" +set game halvorinmod +set dedicated 1 +set port 27910 +exec server.cfg",
         {"+set", "game", "HalvorinMod", "+set", "dedicated", "1", "+set", "port", "27910", "+exec",
          "Server.CFG"},
         "Q/HalvorinMod"},
        {" +set game halvorinmod +set dedicated halvorinmod +set port server.cfg +exec other.cfg",
         {"+set", "game", "HalvorinMod", "+set", "dedicated", "halvorinmod", "+set", "port",
          "server.cfg", "+exec", "other.cfg"},
         "Q/HalvorinMod"},
        {" +set game halvorinmod +exec top.cfg",
         {"+set", "game", "HalvorinMod", "+exec", "top.cfg"},
         "Q/HalvorinMod"},
        {" +set game halvorinmod +exec cfgdir",
         {"+set", "game", "HalvorinMod", "+exec", "cfgdir"},
         "Q/HalvorinMod"},
        {" +set game halvorin +exec x.cfg",
         {"+set", "game", "halvorin", "+exec", "x.cfg"},
         "Q/halvorin"},
        {" +set game notes +exec server.cfg",
         {"+set", "game", "notes", "+exec", "server.cfg"},
         "Q"},
        {" +set game missing +exec server.cfg",
         {"+set", "game", "missing", "+exec", "server.cfg"},
         "Q"},
        {" +set game  +set dedicated halvorinmod +exec server.cfg",
         {"+set", "game", "+set", "dedicated", "halvorinmod", "+exec", "server.cfg"},
         "Q"},
        {" +set game halvorinmod my server.cfg +exec my server.cfg",
         {"+set", "game", "HalvorinMod", "my", "server.cfg", "+exec", "my", "server.cfg"},
         "Q/HalvorinMod"},
    };
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\Q", error)) << error;
    for (const Case& c : cases) {
        Launch launch;
        ASSERT_TRUE(PlanLaunch({"C:\\Q\\quake2.exe", c.tail}, platform->drives(), launch, error))
            << error;
        EXPECT_EQ(launch.program, tree.path("Q/q2ded"));
        EXPECT_EQ(launch.arguments, c.arguments) << c.tail;
        EXPECT_EQ(launch.outputFile, tree.path(QString(c.logFolder) + "/hvlaunch-server.log"))
            << c.tail;
    }
}

// The desktop's default terminal first, else the first common terminal on the PATH, each
// told the program and its arguments in its own way; the engine's own words follow.
TEST_F(ProcessesTest, TheServerRunsInTheFirstTerminalOnThePath) {
    MakeServer("Q/q2ded");
    const QString q = tree.path("Q");
    const QString engine = tree.path("Q/q2ded");
    struct Case {
        std::vector<const char*> onPath;
        QStringList arguments;  // before the engine
    };
    const Case cases[] = {
        {{"xterm", "gnome-terminal", "x-terminal-emulator"}, {"-e"}},
        {{"xterm", "gnome-terminal"}, {"--working-directory=" + q, "--"}},
        {{"xterm", "konsole"}, {"--workdir", q, "-e"}},
        {{"xfce4-terminal"}, {"--working-directory=" + q, "-x"}},
        {{"mate-terminal"}, {"--working-directory=" + q, "-x"}},
        {{"alacritty"}, {"--working-directory", q, "-e"}},
        {{"xterm"}, {"-e"}},
    };
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\Q", error)) << error;
    int n = 0;
    for (const Case& c : cases) {
        const QString bin = QStringLiteral("bin%1").arg(++n);
        for (const char* name : c.onPath) test::MakeTerminal(tree, bin, name);
        const OnlyOnPath path(tree.path(bin));
        Launch launch;
        ASSERT_TRUE(PlanLaunch({"C:\\Q\\quake2.exe", " +set game a;b +exec $(x)"},
                               platform->drives(), launch, error))
            << error;
        EXPECT_EQ(launch.program, tree.path(bin + '/' + c.onPath.back())) << c.onPath.back();
        EXPECT_EQ(launch.arguments,
                  c.arguments + QStringList({engine, "+set", "game", "a;b", "+exec", "$(x)"}))
            << c.onPath.back();
        EXPECT_EQ(launch.folder, q);
        EXPECT_TRUE(launch.outputFile.isEmpty());
    }
}

// For real: the terminal runs the engine in the Quake II folder with its console on the
// terminal, the names as they stand on disk, and every other word as it stands.
TEST_F(ProcessesTest, TheTerminalGivesTheServerAConsole) {
    MakeServer("Quake II/q2ded");
    tree.file("Quake II/HalvorinMod/Server.CFG", "// the saved file\r\nset x 1\r\n");
    test::MakeTerminal(tree, "bin", "x-terminal-emulator");
    const OnlyOnPath path(tree.path("bin"));
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\QUAKE II", error)) << error;
    ASSERT_TRUE(platform->StartProcess(
        {"C:\\QUAKE II\\quake2.exe",
         " +set game halvorinmod +set hostname \"My;Server\" $(touch pwned) 'q' +exec server.cfg"},
        error))
        << error;

    const EngineRecord engine = test::WaitForEngine(tree.path("Quake II/record.txt"));
    EXPECT_EQ(engine.folder, tree.path("Quake II"));
    EXPECT_TRUE(engine.terminal);
    EXPECT_EQ(engine.found, "// the saved file");
    const QStringList words{"[+set]",     "[game]",          "[HalvorinMod]", "[+set]",
                            "[hostname]", "[\"My;Server\"]", "[$(touch]",     "[pwned)]",
                            "['q']",      "[+exec]",         "[Server.CFG]"};
    EXPECT_EQ(engine.arguments, words);
    EXPECT_EQ(
        test::WaitForLines(tree.path("bin/terminal.txt")),
        QStringList({tree.path("Quake II"), "[-e]", "[" + tree.path("Quake II/q2ded") + "]"}) +
            words);
    EXPECT_FALSE(QFileInfo::exists(tree.path("Quake II/pwned")));
}

// For real, with no terminal on the PATH: the engine runs unseen, its input empty, and both
// its outputs go to the end of the log in its game folder.
TEST_F(ProcessesTest, WithoutATerminalTheServerLogsInItsGameFolder) {
    MakeServer("Quake II/q2ded");
    tree.file("Quake II/HalvorinMod/Server.CFG", "// the saved file\r\n");
    tree.file("Quake II/HalvorinMod/hvlaunch-server.log", "an earlier run\n");
    const OnlyOnPath noTerminal(tree.path("bin"));
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\QUAKE II", error)) << error;
    ASSERT_TRUE(platform->StartProcess(
        {"C:\\QUAKE II\\quake2.exe", " +set game halvorinmod +exec server.cfg"}, error))
        << error;

    const EngineRecord engine = test::WaitForEngine(tree.path("Quake II/record.txt"));
    EXPECT_FALSE(engine.terminal);
    EXPECT_EQ(engine.found, "// the saved file");
    const QByteArray expected = "an earlier run\nengine output\nengine errors\n";
    // The check below shows what the log holds should the wait run out.
    static_cast<void>(QTest::qWaitFor(
        [&] { return tree.read("Quake II/HalvorinMod/hvlaunch-server.log") == expected; }, 30000));
    EXPECT_EQ(tree.read("Quake II/HalvorinMod/hvlaunch-server.log"), expected);
}

// A log that cannot be opened stops the start, with its name in the message.
TEST_F(ProcessesTest, ALogThatCannotBeOpenedStopsTheServer) {
    MakeServer("Quake II/q2ded");
    tree.folder("Quake II/HalvorinMod/hvlaunch-server.log");
    const OnlyOnPath noTerminal(tree.path("bin"));
    std::string error;
    ASSERT_TRUE(platform->ChangeDirectory("C:\\QUAKE II", error)) << error;
    EXPECT_FALSE(
        platform->StartProcess({"C:\\QUAKE II\\quake2.exe", " +set game halvorinmod"}, error));
    EXPECT_NE(error.find(tree.path("Quake II/HalvorinMod/hvlaunch-server.log").toStdString()),
              std::string::npos)
        << error;
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(tree.path("Quake II/record.txt")));
}

TEST_F(ProcessesTest, ProgramsThatCannotRunGiveAClearError) {
    MakeServer("plain/quake2.exe", /*executable=*/false);
    MakeServer("plain/tool.exe", /*executable=*/false);
    struct Case {
        CommandLine line;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {{"C:\\plain\\quake2.exe", " +set game halvorin"},
         {"C:\\plain\\quake2.exe", "folder C:\\plain ", "quake2.exe, quake2 or q2ded"}},
        {{"C:\\plain\\tool.exe", ""}, {"C:\\plain\\tool.exe", "not executable"}},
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
