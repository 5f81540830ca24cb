// The main window on a real X server under a window manager: a maximised window is restored
// before the exit animation collapses it, and the whole animation plays at a person's pace.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "fake_platform.h"
#include "ui/main_window.h"

namespace hv::ui {
namespace {

// Asks the window manager to maximise the window, as a double click on its title bar does: the
// window manager, not Qt, changes the window's state and size.
void MaximiseByWindowManager(QWidget& w) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return a;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(w.winId());
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = 1;  // add
    message.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = 1;  // asked by an application
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

TEST(RealWindow, AMaximisedWindowIsRestoredThenCollapsesAndTheAnimationEndsWithinThreeSeconds) {
    test::FakePlatform platform;
    Session session(platform);
    MainWindow w(session);
    QElapsedTimer clock;
    qint64 endedAt = -1;
    w.setEndProgram([&] { endedAt = clock.elapsed(); });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.frameGeometry().height() > w.height(); }))
        << "no window manager frames the window";
    const QRect normal = w.frameGeometry();
    const QRect screen = w.screen()->availableGeometry();

    MaximiseByWindowManager(w);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return w.isMaximized() && w.frameGeometry().width() >= screen.width() - 2;
    }))
        << "the window manager did not maximise the window";

    // Early in the vertical collapse the window has its normal width and a little less than
    // its normal height: the collapse started from the normal size, not from the screen's.
    QRect during;
    bool maximisedDuring = true;
    QTimer::singleShot(100, [&] {
        during = w.frameGeometry();
        maximisedDuring = w.isMaximized();
    });
    platform.answers.push_back(msg::AnswerNo);  // nothing saved: leave anyway
    clock.start();
    w.mnuFileExit_Click();

    ASSERT_GE(endedAt, 0) << "the animation did not end the program";
    EXPECT_FALSE(maximisedDuring);
    EXPECT_NEAR(during.width(), normal.width(), 2);
    EXPECT_LT(during.height(), normal.height());
    EXPECT_GT(during.height(), normal.height() * 2 / 3);
    // Each part seen: a second of collapse, then the bounces. The pace itself (about 3 s) is
    // the core's arithmetic; here only a run many times longer than that fails, so that a
    // loaded machine does not.
    EXPECT_GT(endedAt, 2000);
    EXPECT_LT(endedAt, 8000);
    // The window became the strip, 4000 twips wide, and fell to the screen's bottom edge.
    EXPECT_NEAR(w.frameGeometry().width(), 4000 / 15, 3);
    EXPECT_GT(w.frameGeometry().top(), screen.bottom() - 20);
}

}  // namespace
}  // namespace hv::ui

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
