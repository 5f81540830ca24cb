// Main: the splash window first, drawn at once, then the main window loaded hidden; the splash
// window shows it when it hands over. The program ends through the main window's exit.
#include <QApplication>

#include "core/session.h"
#include "host/host_platform.h"
#include "ui/main_window.h"
#include "ui/prerendered_art.h"
#include "ui/splash_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The main window stays loaded while hidden; only its exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    std::unique_ptr<hv::host::HostPlatform> platform = hv::host::HostPlatform::ForRunningProgram();
    hv::Session session(*platform, platform->installation());

    hv::ui::RegisterPrerenderedArt(hv::ui::BuiltArt());
    auto* splash = new hv::ui::SplashWindow(session);
    splash->load();
    splash->show();
    splash->repaint();
    // For the start-up benchmark: the time to the splash window on the screen.
    if (qEnvironmentVariable("HV_QUIT_AFTER_SPLASH") == QLatin1String("1")) return 0;
    // The rest of the splash window's load (its cue) before the main window's.
    QCoreApplication::processEvents();

    hv::ui::MainWindow frmMain(session);
    QObject::connect(splash, &hv::ui::SplashWindow::handOver, &frmMain,
                     &hv::ui::MainWindow::showFromSplash);
    QObject::connect(splash, &hv::ui::SplashWindow::handOver, splash, &QObject::deleteLater);
    frmMain.load();
    return app.exec();
}
