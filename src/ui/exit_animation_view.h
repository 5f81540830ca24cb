// The main window as the exit animation moves it: its frame geometry in twips at 15 twips to
// the pixel, the screen's size, the taskbar's top edge, and the end of the program.
#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <QWidget>
#include <functional>

#include "core/app/exit_animation.h"

namespace hv::ui {

class ExitAnimationView : public AnimationWindow {
public:
    static constexpr double kTwipsPerPixel = 15;

    // endProgram ends the process at once; tests pass one that only records.
    explicit ExitAnimationView(QWidget& window, std::function<void()> endProgram = {});

    double Top() override;
    void SetTop(double top) override;
    double Left() override;
    void SetLeft(double left) override;
    double Width() override;
    void SetWidth(double width) override;
    double Height() override;
    void SetHeight(double height) override;

    bool IsMinimizedOrMaximized() override;
    void Restore() override;
    void ProcessEvents(double due) override;

    double ScreenWidthTwips() override;
    double ScreenHeightTwips() override;
    int TaskbarTopPixels() override;

    void EndProgram() override;

    // Paced (the default): each step waits for its time, and the window system gets at most
    // one new geometry a frame. Unpaced, for tests: no waiting, every new pixel geometry sent.
    void setPaced(bool paced) { m_paced = paced; }
    // The geometries sent to the window system so far.
    int framesSent() const { return m_framesSent; }

    // The frame's size less the client area's, in pixels: what the window manager adds.
    QSize frameExtra() const;

private:
    // The twips last set: steps smaller than a pixel add up as they do in twips.
    struct Coordinate {
        bool set = false;
        double twips = 0;
    };
    double read(Coordinate& c, int pixels);
    void unlockSize();
    // The frame in pixels that the twips set so far give.
    QRect wanted() const;
    // Sends the wanted frame when it differs from the one last sent.
    void send();

    QWidget& m_window;
    std::function<void()> m_endProgram;
    Coordinate m_top, m_left, m_width, m_height;
    bool m_unlocked = false;
    bool m_paced = true;
    QElapsedTimer m_clock;  // the animation's clock, started at its first step
    double m_clockBase = 0;  // the due time at which the clock started
    double m_lastDue = 0;
    QElapsedTimer m_sinceFrame;
    QRect m_sent;
    int m_framesSent = 0;
};

}  // namespace hv::ui
