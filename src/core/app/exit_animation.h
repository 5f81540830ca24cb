// File > "E&xit", the main window's unload, and the exit animation: the window collapses to a
// strip at the centre of the screen, falls onto the taskbar, bounces, drops below the screen,
// and the program ends.
#pragma once

#include <string_view>

#include "core/session.h"

namespace hv {

inline constexpr std::string_view kExitWithoutSavePrompt =
    "You have not saved your work yet, would you like to save ?";
inline constexpr std::string_view kExitWithoutSaveTitle = "Exit without Save Warning ?";

class AnimationWindow;

// The animation's pace for a person. The collapse passes take about a second in all; the
// bounce's steps share a budget of their own, each step as long as the next, but no longer
// than kLongestBounceStep, so that a short bounce does not crawl. Each step that processes
// events is due at a time on the animation's clock, counted from its first step.
inline constexpr double kCollapseSeconds = 1.0;
inline constexpr double kBounceSeconds = 1.8;
inline constexpr double kLongestBounceStep = 0.008;

// Exit_Animation: plays "hv4a.wav", restores a minimised or maximised window, collapses it,
// bounces it onto the taskbar's top edge (or the screen's bottom), drops it below the screen
// and calls EndProgram. Pending events run between the steps, not in the last drop. A window
// that will not move ends the falling at once, so the program still ends.
void Exit_Animation(Session& session, AnimationWindow& window);

// The main window as the animation moves it; the view implements it. Geometry in twips.
class AnimationWindow {
public:
    virtual ~AnimationWindow() = default;

    virtual double Top() = 0;
    virtual void SetTop(double top) = 0;
    virtual double Left() = 0;
    virtual void SetLeft(double left) = 0;
    virtual double Width() = 0;
    virtual void SetWidth(double width) = 0;
    virtual double Height() = 0;
    virtual void SetHeight(double height) = 0;  // the platform may keep a minimum

    virtual bool IsMinimizedOrMaximized() = 0;
    // Back to the normal state, so that it can be sized and moved; the geometry read after it
    // is the normal one.
    virtual void Restore() = 0;
    // Shows the steps set so far once the animation's clock reaches due (seconds from its
    // first step), then lets pending events run; an exit request may come in.
    virtual void ProcessEvents(double due) = 0;

    virtual double ScreenWidthTwips() = 0;
    virtual double ScreenHeightTwips() = 0;
    // The taskbar's top edge in pixels; 0 when there is none or it sits at the top.
    virtual int TaskbarTopPixels() = 0;

    // Ends the program at once: every window closes without its unload events. The animation
    // returns right after it and runs no further step, even if the view's EndProgram returns.
    virtual void EndProgram() = 0;

    // True once an animation has called EndProgram. An animation interrupted by a second exit
    // request (during ProcessEvents) stops as soon as it sees that the inner one ended.
    bool Ended() const { return m_ended; }
    // True while an animation plays: the user has already chosen to leave.
    bool Playing() const { return m_playing > 0; }

private:
    friend void Exit_Animation(Session& session, AnimationWindow& window);
    bool m_ended = false;
    int m_playing = 0;
};

// mnuFileExit_Click: while the work is unsaved, asks whether the user would like to save
// first; Yes returns to the program (nothing is saved here), No runs the animation. Saved work
// runs the animation at once.
void mnuFileExit_Click(Session& session, AnimationWindow& window);

// frmMain's Form_Unload (any close request of the main window): the same question while the
// work is unsaved. Returns true when the user answered Yes: the close is cancelled and the
// program goes on. Otherwise the animation runs.
bool frmMain_Form_Unload(Session& session, AnimationWindow& window);

}  // namespace hv
