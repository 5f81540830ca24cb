// Main's start on the fake platform: the splash window's first frame reaches the screen before
// the start cue counts the sound devices (which loads the sound system) and before the main
// window's load; the wait for that frame is bounded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "fake_platform.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "ui/start_up.h"

namespace hv::ui {
namespace {

SplashWindow* Splash() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<SplashWindow*>(w)) return splash;
    }
    return nullptr;
}

// Writes down, in order, the splash window's first paint on the screen, the sound count and
// the main window's probe for the modification folder, with what the splash had shown by then.
class RecordingPlatform : public test::FakePlatform, public QObject {
public:
    struct Step {
        std::string what;
        bool frameShown;  // the splash's first frame, as the splash window reports it
    };
    std::vector<Step> steps;

    RecordingPlatform() { qApp->installEventFilter(this); }
    ~RecordingPlatform() override { qApp->removeEventFilter(this); }

    int WaveDeviceCount() override {
        note("count");
        return FakePlatform::WaveDeviceCount();
    }
    bool ListsOrdinaryFile(const std::string& path) override {
        if (path == "c:\\quake2\\halvorin\\") note("probe");
        return FakePlatform::ListsOrdinaryFile(path);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            auto* splash = qobject_cast<SplashWindow*>(watched);
            if (splash && splash->windowHandle() && splash->windowHandle()->isExposed()) {
                m_painted = true;
                note("paint");
            }
        }
        return false;
    }

private:
    void note(const char* what) {
        const SplashWindow* splash = Splash();
        steps.push_back({what, splash && splash->firstFrameShown()});
    }
    bool m_painted = false;
};

TEST(StartUpOrderTest, SplashFrameOnTheScreenThenTheCueThenTheMainWindowsLoad) {
    RecordingPlatform platform;
    platform.addFile("C:\\quake2\\halvorin\\server.cfg", "x");
    Session session(platform, Installation{});
    const std::unique_ptr<MainWindow> frmMain = StartUp(session);

    std::vector<std::string> order;
    for (const auto& step : platform.steps) order.push_back(step.what);
    ASSERT_EQ(order, (std::vector<std::string>{"paint", "count", "probe"}));
    EXPECT_TRUE(platform.steps[1].frameShown) << "the cue came before the frame was flushed";
    EXPECT_TRUE(platform.steps[2].frameShown);
    ASSERT_EQ(platform.sounds.size(), 1u);
    EXPECT_EQ(platform.sounds[0], "C:\\QUAKE2\\hv4a.wav");
    EXPECT_FALSE(frmMain->isVisible());  // loaded hidden until the splash hands over
    SplashWindow* splash = Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    splash->Command1_Click();
    EXPECT_TRUE(frmMain->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Splash(), nullptr);
}

// A window that never reaches the screen (here: never shown) holds up neither the cue nor the
// start: the wait gives up and the load runs in full.
TEST(StartUpOrderTest, WaitForAFrameThatNeverComesEndsAndTheLoadStillRuns) {
    test::FakePlatform platform;
    Session session(platform, Installation{});
    SplashWindow splash(session);
    splash.load();
    EXPECT_FALSE(splash.waitForFirstFrame());
    EXPECT_TRUE(splash.loadFinished());
    EXPECT_FALSE(splash.firstFrameShown());
    EXPECT_EQ(platform.sounds.size(), 1u);
}

// Closed before its first frame (the About box answered at once): the load has still run.
TEST(StartUpOrderTest, HandOverBeforeTheFirstFrameStillRunsTheLoad) {
    test::FakePlatform platform;
    Session session(platform, Installation{});
    SplashWindow splash(session);
    splash.load();
    splash.Command1_Click();
    EXPECT_TRUE(splash.loadFinished());
    EXPECT_EQ(platform.sounds.size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.sounds.size(), 1u);  // and only once
}

}  // namespace
}  // namespace hv::ui
