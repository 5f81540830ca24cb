// frmSplash: the oval splash window shown at start and, modally, as the About box. Its three
// timers cycle the banners, show "Continue" after a second and close it after fifteen.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "core/session.h"

namespace hv::ui {

class SplashWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;

    explicit SplashWindow(Session& session, QWidget* parent = nullptr);

    // Form_Load: the oval, the hidden "Continue", the version and the three timers at once;
    // the rest (the start cue, which starts the sound system, and the shortcut check) once
    // the window's first frame is on the screen, or kFirstFrameWaitMs after the load at most.
    void load();

    // After show(): lets events run until the first frame is on the screen and the rest of
    // the load has run, kFirstFrameWaitMs at most (the rest then runs at once). True when the
    // frame was seen.
    bool waitForFirstFrame();
    static constexpr int kFirstFrameWaitMs = 1000;

    // The first frame was painted while the window was exposed, and handed to the window
    // system.
    bool firstFrameShown() const { return m_frameShown; }
    // The rest of the load (cue, shortcut check) has run.
    bool loadFinished() const { return m_loadFinished; }

    QPushButton* continueButton() const { return m_continue; }
    QLabel* image(int n) const { return m_images[n - 1]; }  // Image1 .. Image4
    bool handedOver() const { return m_handedOver; }

    void Timer1_Timer();  // banner cycle
    void Timer2_Timer();  // fifteen seconds: close, show the main window
    void Timer3_Timer();  // show "Continue"
    void Command1_Click();

signals:
    // The splash window has closed: the main window is to be shown. "Continue" then selects
    // the first page.
    void handOver();
    // The rest of the load has run (after the first frame, or when the wait ran out).
    void loadFinishedChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override {}  // Escape does not close it: only Continue or the timer do

private:
    void finish(bool firstPage);
    void frameHandedOver();
    void finishLoad();

    Session& m_session;
    std::array<QLabel*, 4> m_images{};
    QLabel* m_version = nullptr;
    QPushButton* m_continue = nullptr;
    QTimer m_timer1, m_timer2, m_timer3;
    bool m_handedOver = false;
    bool m_framePainted = false;
    bool m_frameShown = false;
    bool m_loadFinished = false;
};

}  // namespace hv::ui
