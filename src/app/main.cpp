// Main: the splash window first, on the screen, then the main window loaded hidden; the splash
// window shows it when it hands over. The program ends through the main window's exit.
#include <QApplication>

#include "core/session.h"
#include "host/host_platform.h"
#include "ui/main_window.h"
#include "ui/prerendered_art.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The main window stays loaded while hidden; only its exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    std::unique_ptr<hv::host::HostPlatform> platform = hv::host::HostPlatform::ForRunningProgram();
    hv::Session session(*platform, platform->installation());

    hv::ui::RegisterPrerenderedArt(hv::ui::BuiltArt());
    const std::unique_ptr<hv::ui::MainWindow> frmMain = hv::ui::StartUp(session);
    // HV_QUIT_AFTER_SPLASH=1: quit when splash frame shown, sound counted, main window loaded.
    if (qEnvironmentVariable("HV_QUIT_AFTER_SPLASH") == QLatin1String("1")) return 0;
    return app.exec();
}
