// The start-up on the real host platform: drives mapped by a temporary hvlaunch.ini, the main
// window's load picking the modification folder from them or telling the user it found none,
// and that message box living through the splash window's hand-over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "core/settings/main_window_table.h"
#include "host/host_platform.h"
#include "ui/folder_pick.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "ui/start_up.h"

namespace hv::ui {
namespace {

class HostStartUpTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // An installation file mapping C: and D: to two folders of the temporary folder.
    host::InstallationFile writeInstallation() {
        for (const char* drive : {"c", "d"}) QDir(dir.path()).mkpath(drive);
        QFile ini(dir.filePath(host::kInstallationFileName));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Installation]\nRconPassword=letmein\n[Drives]\nC=%1/c\nD=%1/d\n")
                      .arg(dir.path())
                      .toUtf8());
        ini.close();
        return host::LoadInstallationFile(dir.path());
    }
    void addModFile(const char* drive) {
        const QString folder = dir.filePath(QStringLiteral("%1/Quake2/Halvorin").arg(drive));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/server.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("set hostname x\r\n");
    }
    static QLineEdit* Box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(name); }
};

TEST_F(HostStartUpTest, FolderOnTheMappedDriveDIsPicked) {
    ASSERT_TRUE(dir.isValid());
    const host::InstallationFile file = writeInstallation();
    addModFile("d");
    host::HostPlatform platform(file, dir.filePath("c"));
    Session session(platform, platform.installation());
    MainWindow w(session);
    w.load();
    EXPECT_EQ(w.findChild<DriveList*>("Drive2")->currentText(), "d:");
    EXPECT_EQ(w.findChild<DriveList*>("Drive2")->count(), 2);
    EXPECT_EQ(Box(w, "QDIR")->text(), "d:\\QUAKE2");
    EXPECT_EQ(Box(w, "FGD")->text(), "HALVORIN");
    EXPECT_EQ(Box(w, "FRCON2")->text(), "letmein");
}

TEST_F(HostStartUpTest, NoFolderAnywhereSaysSoOnceAndFallsBackToC) {
    ASSERT_TRUE(dir.isValid());
    const host::InstallationFile file = writeInstallation();
    host::HostPlatform platform(file, dir.filePath("c"));
    Session session(platform, platform.installation());
    MainWindow w(session);
    int boxes = 0;
    QString title;
    std::function<void()> answer = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            title = box->windowTitle();
            box->accept();
        } else if (boxes == 0) {
            QTimer::singleShot(10, answer);
        }
    };
    QTimer::singleShot(0, answer);
    w.load();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(title, "No Halvorin Directory");
    EXPECT_EQ(w.findChild<DriveList*>("Drive2")->currentText(), "c:");
    EXPECT_EQ(Box(w, "QDIR")->text(), "C:\\");
    EXPECT_EQ(Box(w, "FGD")->text(), "C:\\");
}

SplashWindow* ShownSplash() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<SplashWindow*>(w); splash && splash->isVisible()) {
            return splash;
        }
    }
    return nullptr;
}

// The splash's fifteen seconds run out while "No Halvorin Directory" is still open over it: the
// splash goes, the main window appears behind the box, and the box stays open, in front and
// answerable; its answer then lets the load finish.
TEST_F(HostStartUpTest, NoFolderMessageOutlivesTheSplashHandOverAndIsAnsweredAfterIt) {
    ASSERT_TRUE(dir.isValid());
    const host::InstallationFile file = writeInstallation();
    host::HostPlatform platform(file, dir.filePath("c"));
    Session session(platform, platform.installation());

    QPointer<QMessageBox> box;
    QPointer<SplashWindow> splash;
    bool boxOverSplash = false, splashGone = false, boxStillOpen = false, boxInFront = false,
         mainShown = false;
    int polls = 0;
    QPointer<QWidget> lastActive;
    std::function<void()> answer = [&] {
        // The splash's deletion at the hand-over has run by now, inside the box's own loop.
        splashGone = splash.isNull();
        boxStillOpen = !box.isNull() && box->isVisible();
        if (!boxStillOpen) return;
        boxInFront = QApplication::activeModalWidget() == box && box->isActiveWindow();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<MainWindow*>(w)) mainShown = w->isVisible();
        }
        box->button(QMessageBox::Ok)->click();
    };
    std::function<void()> handOver = [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            lastActive = QApplication::activeWindow();
            if (++polls < 500) QTimer::singleShot(10, handOver);
            return;
        }
        splash = ShownSplash();
        ASSERT_NE(splash, nullptr);
        // Without a window manager no window is made active, and the box stands over none.
        boxOverSplash = lastActive != splash ||
                        box->windowHandle()->transientParent() == splash->windowHandle();
        splash->Timer2_Timer();
        QTimer::singleShot(50, answer);
    };
    QTimer::singleShot(0, handOver);
    const std::unique_ptr<MainWindow> frmMain = StartUp(session);

    ASSERT_FALSE(box.isNull() && polls >= 500) << "no message box came";
    EXPECT_TRUE(boxOverSplash);
    EXPECT_TRUE(splashGone);
    EXPECT_TRUE(boxStillOpen);
    EXPECT_TRUE(boxInFront);
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(box.isNull());  // answered and gone
    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(session.CurrentPage(), kMainInitialPage);  // the timer keeps "Team Play"
    EXPECT_EQ(frmMain->findChild<DriveList*>("Drive2")->currentText(), "c:");
    EXPECT_EQ(Box(*frmMain, "QDIR")->text(), "C:\\");
}

}  // namespace
}  // namespace hv::ui
