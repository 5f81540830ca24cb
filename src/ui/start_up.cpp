#include "start_up.h"

#include <QApplication>

#include "splash_window.h"

namespace hv::ui {
namespace {

// Showing the main window raises it; a message box still open (the main window's load tells
// the user it found no modification folder) must stay in front of it, since it blocks it.
void ShowMainWindow(MainWindow& frmMain) {
    frmMain.showFromSplash();
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

}  // namespace

std::unique_ptr<MainWindow> StartUp(Session& session) {
    // Modeless and owned by no window; it deletes itself at the hand-over.
    auto* splash = new SplashWindow(session);
    splash->load();
    splash->show();
    splash->waitForFirstFrame();

    auto frmMain = std::make_unique<MainWindow>(session);
    MainWindow* main = frmMain.get();
    QObject::connect(splash, &SplashWindow::handOver, main, [main] { ShowMainWindow(*main); });
    QObject::connect(splash, &SplashWindow::handOver, splash, &QObject::deleteLater);
    // Closed by the window manager before the main window existed: hand over now.
    if (splash->handedOver()) {
        ShowMainWindow(*main);
        splash->deleteLater();
    }
    frmMain->load();
    return frmMain;
}

}  // namespace hv::ui
