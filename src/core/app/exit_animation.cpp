// The exit question and Exit_Animation.
#include "exit_animation.h"

#include <cstdint>

#include "program_folder.h"
#include "rounding.h"

namespace hv {
namespace {

constexpr std::int64_t kTwipsPerTaskbarPixel = 15;

enum class Move { Done, Stuck, Ended };

// (screen - size) rounded, then halved in whole numbers: the window stays centred.
double Centred(double screen, double size) { return RoundToLong(screen - size) / 2; }

}  // namespace

void Exit_Animation(Session& session, AnimationWindow& w) {
    if (w.Ended()) return;
    PlayUiSound(session.platform(), cue::hv4a);
    if (w.IsMinimizedOrMaximized()) w.Restore();

    // Ends the run when a nested exit request ended the program while events were processed.
    const auto events = [&w] {
        w.ProcessEvents();
        return !w.Ended();
    };

    // Vertical collapse; the bound n only counts when the window keeps a minimum height.
    {
        const float n = static_cast<float>(w.Height()) / 2;
        for (std::int64_t k = 1; k <= n; ++k) {
            if (!events()) return;
            w.SetHeight(w.Height() - 10);
            w.SetTop(Centred(w.ScreenHeightTwips(), w.Height()));
            if (w.Height() <= 11) break;
        }
    }
    w.SetHeight(30);
    {
        const float n = static_cast<float>(w.Width()) / 2;
        for (std::int64_t k = 1; k <= n; ++k) {
            if (!events()) return;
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

    // Each move checks that the window really moved: where the platform will not place a
    // window (or keeps it on the screen), the strip could never reach the line.
    const auto fall = [&](double line, bool withEvents) {
        while (w.Top() < line) {
            if (withEvents && !events()) return Move::Ended;
            const double before = w.Top();
            w.SetTop(before + static_cast<double>(step));
            if (!(w.Top() > before)) return Move::Stuck;
        }
        return Move::Done;
    };
    const auto rise = [&] {
        while (w.Top() > static_cast<double>(y)) {
            if (!events()) return Move::Ended;
            const double before = w.Top();
            w.SetTop(before - static_cast<double>(step));
            w.SetLeft(w.Left() + 15);
            if (!(w.Top() < before)) return Move::Stuck;
        }
        return Move::Done;
    };

    for (;;) {
        Move m = fall(static_cast<double>(t), true);
        if (m == Move::Done) m = rise();
        if (m == Move::Ended) return;
        if (m == Move::Stuck) break;
        if (w.Top() >= static_cast<double>(t) && y >= 10000) break;
        y += 1000;
        step -= 2;
        if (step <= 0) step = 5;
    }

    fall(static_cast<double>(t + 15000), false);
    w.m_ended = true;
    w.EndProgram();
}

void mnuFileExit_Click(Session& session, AnimationWindow& window) {
    if (window.Ended()) return;  // the program is already on its way out
    if (session.ConfigSaved == 0) {
        const int answer = session.platform().MsgBox(std::string(kExitWithoutSavePrompt),
                                                     msg::YesNoCriticalDefaultNo,
                                                     std::string(kExitWithoutSaveTitle));
        if (answer == msg::AnswerYes) return;
        Exit_Animation(session, window);
    } else if (session.ConfigSaved == 1) {
        Exit_Animation(session, window);
    }
}

void frmMain_Form_Unload(Session& session, AnimationWindow& window) {
    Exit_Animation(session, window);
}

}  // namespace hv
