// The exit question and Exit_Animation.
#include "exit_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "program_folder.h"
#include "rounding.h"

namespace hv {
namespace {

constexpr std::int64_t kTwipsPerTaskbarPixel = 15;

enum class Move { Done, Stuck, Ended };

// (screen - size) rounded, then halved in whole numbers: the window stays centred.
double Centred(double screen, double size) { return RoundToLong(screen - size) / 2; }

// The bound of a collapse: the size halved, in single precision.
float CollapseBound(double size) { return static_cast<float>(size) / 2; }

// The passes a collapse makes from size when the window takes every size it is given: 10
// twips a pass until the size is 11 or less, within its bound.
double CollapsePasses(double size) {
    const double bound = std::floor(static_cast<double>(CollapseBound(size)));
    if (bound < 1) return 0;
    return std::min(bound, std::max(1.0, std::ceil((size - 11) / 10)));
}

// The strip falls by step until its top reaches line. Each move checks that the window really
// moved: where the platform will not place a window (or keeps it on the screen), the strip
// could never reach the line. The same fall serves the bounce and the final drop.
template <class Strip>
Move Fall(Strip& s, double line, std::int64_t step) {
    while (s.Top() < line) {
        if (!s.Events()) return Move::Ended;
        const double before = s.Top();
        s.SetTop(before + static_cast<double>(step));
        if (!(s.Top() > before)) return Move::Stuck;
    }
    return Move::Done;
}

// The bounce, from the strip's top to the landing line t and up to the turning height y,
// again and again with the next turn 1000 twips lower on the screen and the step 2 twips
// shorter, until the strip lands. Strip offers Top(), SetTop(), Drift() (15 twips to the right
// while it rises) and Events() (false once a nested exit request ended the program).
// The same steps serve the animation and its dry run, which counts them to pace them.
template <class Strip>
Move Bounce(Strip& s, std::int64_t t, std::int64_t y, std::int64_t& step) {
    const auto rise = [&] {
        while (s.Top() > static_cast<double>(y)) {
            if (!s.Events()) return Move::Ended;
            const double before = s.Top();
            s.SetTop(before - static_cast<double>(step));
            s.Drift();
            if (!(s.Top() < before)) return Move::Stuck;
        }
        return Move::Done;
    };
    for (;;) {
        Move m = Fall(s, static_cast<double>(t), step);
        if (m == Move::Done) m = rise();
        if (m != Move::Done) return m;
        if (s.Top() >= static_cast<double>(t) && y >= 10000) return Move::Done;
        y += 1000;
        step -= 2;
        if (step <= 0) step = 5;
    }
}

// The strip as the dry run moves it: only its top, and a count of the steps.
struct DryStrip {
    double top;
    int steps = 0;
    double Top() const { return top; }
    void SetTop(double v) { top = v; }
    void Drift() {}
    bool Events() { return ++steps < 1'000'000; }  // a guard; real bounces take hundreds
};

// The window as the final drop moves it: no events run, nothing else of the program can.
struct DroppingStrip {
    AnimationWindow& w;
    double Top() { return w.Top(); }
    void SetTop(double v) { w.SetTop(v); }
    bool Events() { return true; }
};

// The window as the bounce moves it, each step due one stepTime after the one before.
struct WindowStrip {
    AnimationWindow& w;
    double due;
    double stepTime;
    double Top() { return w.Top(); }
    void SetTop(double v) { w.SetTop(v); }
    void Drift() { w.SetLeft(w.Left() + 15); }
    bool Events() {
        due += stepTime;
        w.ProcessEvents(due);
        return !w.Ended();
    }
};

}  // namespace

void Exit_Animation(Session& session, AnimationWindow& w) {
    if (w.Ended()) return;
    struct Playing {
        int& count;
        explicit Playing(int& c) : count(c) { ++count; }
        ~Playing() { --count; }
    } playing(w.m_playing);

    PlayUiSound(session.platform(), cue::hv4a);
    if (w.IsMinimizedOrMaximized()) w.Restore();

    // The collapse's passes share its second evenly. A window that keeps a minimum size makes
    // more passes than the count; those come at the end of the second.
    const double passes = CollapsePasses(w.Height()) + CollapsePasses(w.Width());
    double pass = 0;
    const auto collapseEvents = [&] {
        ++pass;
        w.ProcessEvents(kCollapseSeconds * std::min(1.0, pass / passes));
        return !w.Ended();
    };

    // Vertical collapse; the bound n only counts when the window keeps a minimum height.
    {
        const float n = CollapseBound(w.Height());
        for (std::int64_t k = 1; k <= n; ++k) {
            if (!collapseEvents()) return;
            w.SetHeight(w.Height() - 10);
            w.SetTop(Centred(w.ScreenHeightTwips(), w.Height()));
            if (w.Height() <= 11) break;
        }
    }
    w.SetHeight(30);
    {
        const float n = CollapseBound(w.Width());
        for (std::int64_t k = 1; k <= n; ++k) {
            if (!collapseEvents()) return;
            w.SetWidth(w.Width() - 10);
            w.SetLeft(Centred(w.ScreenWidthTwips(), w.Width()));
            if (w.Width() <= 11) break;
        }
    }

    // The landing line: the taskbar's top edge at 15 twips a pixel, else the screen's bottom.
    std::int64_t t = static_cast<std::int64_t>(w.TaskbarTopPixels()) * kTwipsPerTaskbarPixel;
    if (t <= 0) t = RoundToLong(w.ScreenHeightTwips());
    std::int64_t y = t - 4000;
    if (w.Top() > static_cast<double>(y)) y = RoundToLong(w.Top());
    std::int64_t step = 75;

    w.SetHeight(0);
    w.SetWidth(4000);

    // The bounce's steps share its budget: counted first on a strip that takes every top.
    DryStrip dry{w.Top()};
    std::int64_t dryStep = step;
    Bounce(dry, t, y, dryStep);
    WindowStrip strip{w, kCollapseSeconds,
                      std::min(kLongestBounceStep, kBounceSeconds / std::max(1, dry.steps))};
    if (Bounce(strip, t, y, step) == Move::Ended) return;

    // Final drop, without events: the program ends before anything else can run.
    DroppingStrip drop{w};
    Fall(drop, static_cast<double>(t + 15000), step);
    w.m_ended = true;
    w.EndProgram();
}

namespace {

// The question while the work is unsaved; true when the user wants to stay (Yes). Once the
// animation plays, the user has already chosen to leave and is not asked again.
bool StaysToSave(Session& session, const AnimationWindow& window) {
    if (window.Playing() || session.ConfigSaved != 0) return false;
    return session.platform().MsgBox(std::string(kExitWithoutSavePrompt),
                                     msg::YesNoCriticalDefaultNo,
                                     std::string(kExitWithoutSaveTitle)) == msg::AnswerYes;
}

}  // namespace

void mnuFileExit_Click(Session& session, AnimationWindow& window) {
    if (window.Ended()) return;  // the program is already on its way out
    if (StaysToSave(session, window)) return;
    Exit_Animation(session, window);
}

bool frmMain_Form_Unload(Session& session, AnimationWindow& window) {
    if (window.Ended()) return false;
    if (StaysToSave(session, window)) return true;
    Exit_Animation(session, window);
    return false;
}

}  // namespace hv
