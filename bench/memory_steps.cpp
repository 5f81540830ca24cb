// Where the launcher's memory goes: runs the steps of its start one by one, as the program
// does (in another order where that shows a part on its own), and prints how much each step
// adds to the resident memory (anonymous memory, mostly heap, and file-backed or shared:
// libraries, fonts, the program's own pictures, the window contents shared with the X
// server). The font database is loaded on its own step, before the first window that needs
// it, so that its share shows. Needs a display (run it under Xvfb).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <cstdio>

#include "core/session.h"
#include "host/host_platform.h"
#include "ui/flag_dialog.h"
#include "ui/main_window.h"
#include "ui/prerendered_art.h"
#include "ui/splash_window.h"
#include "ui/tuning_dialog.h"

namespace {

struct Resident {
    long anonKib = 0, fileKib = 0, peakKib = 0;
};

Resident Now() {
    Resident r;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return r;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto value = [&line] { return line.mid(line.indexOf(':') + 1).trimmed().split(' ')[0].toLong(); };
        if (line.startsWith("RssAnon:")) r.anonKib = value();
        else if (line.startsWith("RssFile:") || line.startsWith("RssShmem:")) r.fileKib += value();
        else if (line.startsWith("VmHWM:")) r.peakKib = value();
    }
    return r;
}

Resident g_last;
QElapsedTimer g_clock;
qint64 g_waited = 0;  // time spent letting events run on purpose, left out of the steps' times

void Step(const char* what) {
    const Resident r = Now();
    const double ms = static_cast<double>(g_clock.nsecsElapsed() - g_waited) / 1e6;
    std::printf("%-52s %+8.2f %+8.2f %8.2f %8.2f %8.1f\n", what,
                (r.anonKib - g_last.anonKib) / 1024.0, (r.fileKib - g_last.fileKib) / 1024.0,
                (r.anonKib + r.fileKib) / 1024.0, r.peakKib / 1024.0, ms);
    std::fflush(stdout);
    g_last = r;
    g_waited = 0;
    g_clock.start();
}

// Lets the window system and the timers of a step run: first until the window has been
// painted, then idle time that does not count towards the step.
void Settle(QWidget* painted, int ms) {
    QElapsedTimer t;
    t.start();
    if (painted) {
        while (!painted->isVisible() && t.elapsed() < 1000) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const qint64 busy = t.nsecsElapsed();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    g_waited += t.nsecsElapsed() - busy;
}

}  // namespace

int main(int argc, char** argv) {
    g_clock.start();
    std::printf("%-52s %8s %8s %8s %8s %8s\n", "step (MiB; ms)", "anon", "file+shm", "resident",
                "peak", "ms");
    Step("program loaded (libraries mapped, not yet used)");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Step("QApplication (X connection, platform plugin, style)");

    std::unique_ptr<hv::host::HostPlatform> platform = hv::host::HostPlatform::ForRunningProgram();
    hv::Session session(*platform, platform->installation());
    Step("host platform, installation file, session tables");

    (void)QFontDatabase::families();
    QFontMetrics(QFont(QStringLiteral("Tahoma"))).horizontalAdvance(QStringLiteral("Halvorin"));
    Step("fonts (font database, the first face loaded)");

    // The splash window's load counts the devices; counted first here, so that the sound
    // system's share shows on its own.
    (void)platform->WaveDeviceCount();
    Step("sound system (device count)");

    hv::ui::RegisterPrerenderedArt(hv::ui::BuiltArt());
    auto* splash = new hv::ui::SplashWindow(session);
    splash->load();
    splash->show();
    Settle(splash, 300);
    Step("splash window shown and painted (built-in pictures)");

    auto* frmMain = new hv::ui::MainWindow(session);
    frmMain->load();
    Settle(nullptr, 100);
    Step("main window loaded, hidden");

    splash->Command1_Click();
    frmMain->showFromSplash();
    Settle(frmMain, 300);
    Step("main window shown and painted");

    auto* flags = new hv::ui::FlagDialog(session, [](const char*) {}, frmMain);
    flags->show();
    Settle(flags, 300);
    flags->hide();
    Step("flag dialog made, shown and painted");
    auto* tuning = new hv::ui::TuningDialog(session, [](const char*) {}, frmMain);
    tuning->show();
    Settle(tuning, 300);
    tuning->hide();
    Step("tuning dialog made, shown and painted");
    std::_Exit(0);
}
