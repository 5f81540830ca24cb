// File > Run this Server end to end on the host: Save writes the file, then the engine of the
// Quake II folder is started there with exactly the words of its command line, the game folder
// and the file named as they stand on disk.
#include <gtest/gtest.h>

#include "core/app/server_launcher.h"
#include "core/config_file/config_file.h"
#include "core/session.h"
#include "fake_server.h"
#include "host_test_support.h"

namespace hv::host {
namespace {

#ifndef Q_OS_WIN

using test::TempTree;

TEST(RunThisServer, SavesThenStartsTheServerInTheQuakeFolder) {
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    const test::OnlyOnPath noTerminal(tree.path("bin"));
    test::MakeEngine(tree, "Quake II/quake2.exe");
    tree.folder("Quake II/Halvorin Mod");
    auto platform = test::PlatformOn(tree);

    Session session(*platform);
    std::string error;
    ASSERT_TRUE(session.SetDrive("C:", error)) << error;
    ASSERT_TRUE(session.SetDirPath("C:\\Quake II\\Halvorin Mod", error)) << error;
    ASSERT_EQ(session.Text(WindowId::frmMain, "QDIR"), "C:\\Quake II");
    session.Assign(WindowId::frmMain, "FFile", "C:\\Quake II\\Halvorin Mod\\My Server;$(x).CFG");
    session.Assign(WindowId::frmMain, "FPORT", "27911");

    runquake2_Click(session, mnuFileSave_Click);

    EXPECT_EQ(session.ConfigSaved, 1);
    EXPECT_TRUE(QFileInfo::exists(tree.path("Quake II/Halvorin Mod/My Server;$(x).CFG")));
    const test::EngineRecord engine = test::WaitForEngine(tree.path("Quake II/record.txt"));
    // Blanks inside the game folder and the file name split them into words, as on the
    // server's own command line; nothing is interpreted by a shell.
    const QStringList expected{tree.path("Quake II"), "[+set]",  "[game]",    "[halvorin]",
                               "[mod]",               "[+set]",  "[dedicated]", "[1]",
                               "[+set]",              "[port]",  "[27911]",   "[+exec]",
                               "[my]",                "[server;$(x).cfg]"};
    EXPECT_EQ((QStringList{engine.folder} + engine.arguments).join('\n').toStdString(),
              expected.join('\n').toStdString());
}

// A Linux dedicated server, q2ded, alone in the Quake II folder, with the game folder and the
// saved file in mixed case: it runs in a terminal and finds the file that Save wrote.
TEST(RunThisServer, StartsTheLinuxEngineInATerminalOnTheSavedFile) {
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    test::MakeEngine(tree, "Quake II/q2ded");
    tree.folder("Quake II/Halvorin");
    test::MakeTerminal(tree, "bin", "x-terminal-emulator");
    const test::OnlyOnPath path(tree.path("bin"));
    auto platform = test::PlatformOn(tree);

    Session session(*platform);
    std::string error;
    ASSERT_TRUE(session.SetDrive("C:", error)) << error;
    ASSERT_TRUE(session.SetDirPath("C:\\Quake II\\Halvorin", error)) << error;
    session.Assign(WindowId::frmMain, "FFile", "C:\\Quake II\\Halvorin\\Server.CFG");

    runquake2_Click(session, mnuFileSave_Click);

    ASSERT_EQ(session.ConfigSaved, 1);
    const QByteArray saved = tree.read("Quake II/Halvorin/Server.CFG");
    const QString firstLine = QString::fromUtf8(saved.left(saved.indexOf("\r\n")));
    const test::EngineRecord engine = test::WaitForEngine(tree.path("Quake II/record.txt"));
    EXPECT_EQ(engine.folder, tree.path("Quake II"));
    EXPECT_TRUE(engine.terminal);
    EXPECT_FALSE(firstLine.isEmpty());
    EXPECT_EQ(engine.found, firstLine);
    const QStringList words{"[+set]", "[game]", "[Halvorin]", "[+set]",  "[dedicated]", "[1]",
                            "[+set]", "[port]", "[27910]",    "[+exec]", "[Server.CFG]"};
    EXPECT_EQ(engine.arguments, words);
    EXPECT_EQ(
        test::WaitForLines(tree.path("bin/terminal.txt")),
        QStringList({tree.path("Quake II"), "[-e]", "[" + tree.path("Quake II/q2ded") + "]"}) +
            words);
}

#endif

}  // namespace
}  // namespace hv::host
