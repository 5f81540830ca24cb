// File > Run this Server end to end on the host: Save writes the file, then the mapped
// quake2.exe is started in the Quake II folder with exactly the words of its command line.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include "core/app/server_launcher.h"
#include "core/config_file/config_file.h"
#include "core/session.h"
#include "host_test_support.h"

namespace hv::host {
namespace {

#ifndef Q_OS_WIN

using test::TempTree;

TEST(RunThisServer, SavesThenStartsTheServerInTheQuakeFolder) {
    TempTree tree;
    ASSERT_TRUE(tree.ok());
    // A stand-in server that records its working folder and each argument on a line.
    const QString record = tree.path("Quake II/record");
    tree.file("Quake II/quake2.exe",
              "#!/bin/sh\n{ pwd -P; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > '" +
                  record.toUtf8() + ".tmp' && mv '" + record.toUtf8() + ".tmp' '" +
                  record.toUtf8() + ".txt'\n");
    QFile::setPermissions(tree.path("Quake II/quake2.exe"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    QFile f(record + ".txt");
    QDeadlineTimer deadline(30000);
    while (!f.exists() && !deadline.hasExpired()) QThread::msleep(20);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Blanks inside the game folder and the file name split them into words, as on the
    // server's own command line; nothing is interpreted by a shell.
    const QStringList expected{tree.path("Quake II"), "[+set]",  "[game]",    "[halvorin]",
                               "[mod]",               "[+set]",  "[dedicated]", "[1]",
                               "[+set]",              "[port]",  "[27911]",   "[+exec]",
                               "[my]",                "[server;$(x).cfg]"};
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
}

#endif

}  // namespace
}  // namespace hv::host
