// The main window as the exit animation moves it: its frame geometry in twips at 15 twips to
// the pixel, the screen's size, the taskbar's top edge, and the end of the program.
#pragma once

#include <QElapsedTimer>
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
    void ProcessEvents() override;

    double ScreenWidthTwips() override;
    double ScreenHeightTwips() override;
    int TaskbarTopPixels() override;

    void EndProgram() override;

    // Each step lasts at least this long, so that a person sees the animation play.
    void setStepTime(qint64 nanoseconds) { m_stepNanoseconds = nanoseconds; }

    // The frame's size less the client area's, in pixels: what the window manager adds.
    QSize frameExtra() const;

private:
    // The twips last set: steps smaller than a pixel add up as they do in twips.
    struct Coordinate {
        bool set = false;
        double twips = 0;
    };
    double read(Coordinate& c, int pixels);
    int write(Coordinate& c, double twips);
    void unlockSize();

    QWidget& m_window;
    std::function<void()> m_endProgram;
    Coordinate m_top, m_left, m_width, m_height;
    bool m_unlocked = false;
    QElapsedTimer m_pace;
    qint64 m_stepNanoseconds = 1'000'000;
};

}  // namespace hv::ui
