// File > Exit, the main window's close and the exit animation, against a window that records
// every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/app/exit_animation.h"
#include "core/config_file/config_file.h"
#include "fake_platform.h"

namespace hv {
namespace {

class FakeWindow : public AnimationWindow {
public:
    enum Kind { Events, TopSet, LeftSet, WidthSet, HeightSet, Restored, End };
    struct Frame {
        Kind kind;
        double value;
    };

    double top = 1000, left = 500, width = 6000, height = 5000;
    double minHeight = 0;
    bool movable = true;  // false: a platform that will not place the window
    bool minimizedOrMaximized = false;
    double normalTop = 0, normalLeft = 0, normalWidth = 0, normalHeight = 0;
    double screenWidth = 12000, screenHeight = 9000;
    int taskbarTop = 572;
    std::function<void(int eventsSoFar)> onEvents;
    std::vector<Frame> frames;
    int ends = 0;

    double Top() override { return top; }
    void SetTop(double v) override {
        if (movable) top = v;
        frames.push_back({TopSet, v});
    }
    double Left() override { return left; }
    void SetLeft(double v) override {
        if (movable) left = v;
        frames.push_back({LeftSet, v});
    }
    double Width() override { return width; }
    void SetWidth(double v) override {
        width = std::max(v, 0.0);
        frames.push_back({WidthSet, v});
    }
    double Height() override { return height; }
    void SetHeight(double v) override {
        height = std::max(v, minHeight);
        frames.push_back({HeightSet, v});
    }
    bool IsMinimizedOrMaximized() override { return minimizedOrMaximized; }
    void Restore() override {
        minimizedOrMaximized = false;
        top = normalTop, left = normalLeft, width = normalWidth, height = normalHeight;
        frames.push_back({Restored, 0});
    }
    void ProcessEvents(double due) override {
        frames.push_back({Events, due});
        if (onEvents) onEvents(count(Events));
    }
    double ScreenWidthTwips() override { return screenWidth; }
    double ScreenHeightTwips() override { return screenHeight; }
    int TaskbarTopPixels() override { return taskbarTop; }
    void EndProgram() override {
        ++ends;
        frames.push_back({End, 0});
    }

    int count(Kind kind) const {
        return static_cast<int>(std::count_if(frames.begin(), frames.end(),
                                              [kind](const Frame& f) { return f.kind == kind; }));
    }
    std::vector<double> values(Kind kind) const {
        std::vector<double> out;
        for (const Frame& f : frames) {
            if (f.kind == kind) out.push_back(f.value);
        }
        return out;
    }
    size_t firstIndex(Kind kind) const {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].kind == kind) return i;
        }
        return frames.size();
    }
    // The tops the strip turned at once it became a strip: the lowest point of each fall and
    // the highest of each rise.
    std::vector<double> turns() const {
        std::vector<double> tops;
        bool strip = false;
        double before = 0;  // where the strip starts
        for (const Frame& f : frames) {
            if (f.kind == WidthSet && f.value == 4000 && !strip) {
                strip = true;
                tops.push_back(before);
            }
            if (f.kind == TopSet) (strip ? tops.push_back(f.value) : void(before = f.value));
        }
        std::vector<double> out;
        for (size_t i = 1; i + 1 < tops.size(); ++i) {
            if ((tops[i] - tops[i - 1]) * (tops[i + 1] - tops[i]) < 0) out.push_back(tops[i]);
        }
        return out;
    }
};

struct ExitAnimation : ::testing::Test {
    ExitAnimation() { platform.executablePath = "C:\\QUAKE2\\HVLaunch.exe"; }
    test::FakePlatform platform;
    Session session{platform};
    FakeWindow window;
};

TEST_F(ExitAnimation, CollapsesCentredThenBouncesOntoTheTaskbarAndEnds) {
    Exit_Animation(session, window);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"C:\\QUAKE2\\hv4a.wav"});

    // The first collapse step: 5000 - 10, and (9000 - 4990) \ 2.
    ASSERT_GE(window.frames.size(), 3u);
    EXPECT_EQ(window.frames[0].kind, FakeWindow::Events);
    EXPECT_EQ(window.frames[1].kind, FakeWindow::HeightSet);
    EXPECT_EQ(window.frames[1].value, 4990);
    EXPECT_EQ(window.frames[2].kind, FakeWindow::TopSet);
    EXPECT_EQ(window.frames[2].value, 2005);

    // 499 passes take the height to 10; then the strip is 30 high while it narrows.
    const auto heights = window.values(FakeWindow::HeightSet);
    ASSERT_EQ(heights.size(), 499u + 2);
    EXPECT_EQ(heights[498], 10);
    EXPECT_EQ(heights[499], 30);
    EXPECT_EQ(heights[500], 0);
    const auto widths = window.values(FakeWindow::WidthSet);
    ASSERT_EQ(widths.size(), 599u + 1);
    EXPECT_EQ(widths[0], 5990);
    EXPECT_EQ(widths[598], 10);
    EXPECT_EQ(widths[599], 4000);
    EXPECT_EQ(window.values(FakeWindow::LeftSet)[0], 3005);  // (12000 - 5990) \ 2

    // t = 572 * 15 = 8580; the strip starts at (9000 - 10) \ 2 = 4495 and falls to the line,
    // then rises to the turning height 4580, later ones 1000 lower on the screen, with steps
    // of 75, 73, 71 ...
    const auto turns = window.turns();
    ASSERT_GE(turns.size(), 4u);
    EXPECT_EQ(turns[0], 4495 + 55 * 75);  // 8620: the first top at or past the line
    EXPECT_EQ(turns[1], 8620 - 54 * 75);  // 4570: the first top at or above 4580
    EXPECT_EQ(turns[2], 4570 + 55 * 73);  // 8585
    EXPECT_EQ(turns[3], 8585 - 42 * 73);  // 5519: the first at or above 5580
    for (size_t i = 1; i < turns.size(); i += 2) {
        EXPECT_LE(turns[i], 4580 + 1000.0 * (i / 2)) << i;
        EXPECT_GE(turns[i - 1], 8580) << i;
    }

    // The last drop passes t + 15000 without processing events, then the program ends.
    ASSERT_EQ(window.ends, 1);
    EXPECT_EQ(window.frames.back().kind, FakeWindow::End);
    EXPECT_GE(window.top, 8580 + 15000);
    EXPECT_TRUE(window.Ended());
    size_t lastEvents = 0;
    for (size_t i = 0; i < window.frames.size(); ++i) {
        if (window.frames[i].kind == FakeWindow::Events) lastEvents = i;
    }
    // After the last events: the move they came with, the drop's moves, the end.
    const size_t after = window.frames.size() - lastEvents - 1;
    ASSERT_GT(after, 2u);
    for (size_t i = lastEvents + 1; i + 1 < window.frames.size(); ++i) {
        EXPECT_EQ(window.frames[i].kind, FakeWindow::TopSet) << i;
    }
    EXPECT_LT(window.frames[lastEvents + 1].value, 8580 + 75);
}

TEST_F(ExitAnimation, TheStripDriftsRightWhileItRises) {
    Exit_Animation(session, window);
    const auto lefts = window.values(FakeWindow::LeftSet);
    const double centred = lefts[598];  // the last step of the horizontal collapse
    EXPECT_EQ(centred, (12000 - 10) / 2);
    ASSERT_GT(lefts.size(), 600u);
    for (size_t i = 599; i < lefts.size(); ++i) EXPECT_EQ(lefts[i], centred + 15.0 * (i - 598));
}

TEST_F(ExitAnimation, TheCentringRoundsAHalfToEvenThenTruncatesTowardZero) {
    const struct {
        double screenHeight, height;
        double top;
    } cases[] = {
        {9000.5, 5000, 2005},   // 4010.5 -> 4010
        {9001.5, 5000, 2006},   // 4011.5 -> 4012
        {9001, 5000, 2005},     // 4011 \ 2
        {1001, 2000, -494},     // -989 \ 2 truncates
        {1000, 2000, -495},
    };
    for (const auto& c : cases) {
        FakeWindow w;
        w.screenHeight = c.screenHeight;
        w.height = c.height;
        Exit_Animation(session, w);
        EXPECT_EQ(w.frames[2].value, c.top) << c.screenHeight << " " << c.height;
        EXPECT_EQ(w.ends, 1);
    }
}

TEST_F(ExitAnimation, AWindowWithAMinimumHeightMakesAllItsPasses) {
    window.minHeight = 500;
    Exit_Animation(session, window);
    // n = 5000 / 2 passes, each with its events, none ending early.
    const size_t firstWidth = window.firstIndex(FakeWindow::WidthSet);
    int passes = 0;
    for (size_t i = 0; i < firstWidth; ++i) passes += window.frames[i].kind == FakeWindow::HeightSet;
    EXPECT_EQ(passes, 2500 + 1);  // and the Height := 30 after them
    const auto tops = window.values(FakeWindow::TopSet);
    EXPECT_EQ(tops[2499], (9000 - 500) / 2);
    EXPECT_EQ(window.height, 500);
    EXPECT_EQ(window.ends, 1);
}

TEST_F(ExitAnimation, AMaximisedWindowIsRestoredBeforeItCollapses) {
    window.minimizedOrMaximized = true;
    window.top = 0, window.height = 9000;
    window.normalTop = 2000, window.normalLeft = 1000;
    window.normalWidth = 7000, window.normalHeight = 3000;
    Exit_Animation(session, window);
    EXPECT_EQ(window.firstIndex(FakeWindow::Restored), 0u);
    EXPECT_EQ(window.values(FakeWindow::HeightSet)[0], 2990);
    EXPECT_EQ(window.values(FakeWindow::WidthSet)[0], 6990);
    EXPECT_EQ(window.ends, 1);

    FakeWindow normal;
    Exit_Animation(session, normal);
    EXPECT_EQ(normal.count(FakeWindow::Restored), 0);
}

TEST_F(ExitAnimation, TheLandingLineIsTheTaskbarOrTheScreensBottom) {
    const struct {
        int taskbarTop;
        double screenHeight;
        double line;
    } cases[] = {
        {572, 9000, 8580},
        {0, 9000.5, 9000},  // none, or at the top: the screen's bottom rounded half to even
        {0, 9001.5, 9002},
        {-3, 7200, 7200},
        {300, 9000, 4500},  // above the strip's own top: the turns start from the strip
        {2000, 9000, 30000},  // below the screen: the bounce still ends
    };
    for (const auto& c : cases) {
        FakeWindow w;
        w.taskbarTop = c.taskbarTop;
        w.screenHeight = c.screenHeight;
        Exit_Animation(session, w);
        const auto turns = w.turns();
        ASSERT_FALSE(turns.empty()) << c.taskbarTop;
        EXPECT_GE(turns[0], c.line) << c.taskbarTop;
        EXPECT_LT(turns[0], c.line + 75) << c.taskbarTop;
        EXPECT_EQ(w.ends, 1) << c.taskbarTop;
        EXPECT_GE(w.top, c.line + 15000) << c.taskbarTop;
    }
}

TEST_F(ExitAnimation, TheBounceEndsOnceTheTurnsReachTheLineAndTenThousand) {
    // Turning heights 4580, 5580, ... with steps 75, 73, ...: from y = 8580 on the strip no
    // longer rises above the line, and the bounce ends at the first turn at 10000 or more
    // (y = 10580, step 63). The last drop keeps that step: 8618 + 238 * 63.
    Exit_Animation(session, window);
    EXPECT_EQ(window.turns(), (std::vector<double>{8620, 4570, 8585, 5519, 8643, 6513, 8583,
                                                   7548, 8620, 8553}));
    EXPECT_EQ(window.top, 8618 + 238 * 63);
    EXPECT_EQ(window.ends, 1);
}

// The time each step is due on the animation's clock, from the frames a run recorded.
struct Pace {
    std::vector<double> collapse, bounce;  // the due times of the steps with events
    std::vector<double> riseSeconds;  // how long each rise of the strip by 10 pixels or more lasts
};

Pace PaceOf(const FakeWindow& w) {
    Pace pace;
    bool strip = false, rising = false;
    double riseStart = 0, riseFrom = 0, lastTop = 0, lastDue = 0;
    for (const auto& f : w.frames) {
        if (f.kind == FakeWindow::HeightSet && f.value == 0) strip = true;  // the strip's start
        if (f.kind == FakeWindow::Events) {
            (strip ? pace.bounce : pace.collapse).push_back(f.value);
            lastDue = f.value;
        }
        if (strip && f.kind == FakeWindow::TopSet) {
            const bool up = f.value < lastTop;
            if (up && !rising) riseStart = lastDue, riseFrom = lastTop;
            if (!up && rising && riseFrom - lastTop >= 150) {
                pace.riseSeconds.push_back(lastDue - riseStart);
            }
            rising = up;
            lastTop = f.value;
        }
        if (!strip && f.kind == FakeWindow::TopSet) lastTop = f.value;
    }
    return pace;
}

TEST(ExitPace, TheCollapseTakesASecondAndTheBouncesEndWithinThree) {
    // Screens from 600 to 2160 pixels high with a taskbar 40 pixels high at the bottom, the
    // main window at its normal size or as large as the screen.
    const struct {
        double screenHeight;  // pixels
        double windowHeight, windowWidth;  // twips
    } cases[] = {
        {600, 7100, 8800},   {768, 7100, 8800},   {1080, 7100, 8800},
        {1440, 7100, 8800},  {2160, 7100, 8800},  {1080, 16200, 28800},
        {2160, 32400, 57600}, {600, 200, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screenHeight << " " << c.windowHeight);
        test::FakePlatform platform;
        Session session(platform);
        FakeWindow w;
        w.screenHeight = c.screenHeight * 15;
        w.screenWidth = c.screenHeight * 15 * 16 / 9;
        w.taskbarTop = static_cast<int>(c.screenHeight) - 40;
        w.height = c.windowHeight, w.width = c.windowWidth;
        w.top = (w.screenHeight - w.height) / 2;
        Exit_Animation(session, w);
        ASSERT_EQ(w.ends, 1);
        const Pace pace = PaceOf(w);

        // The collapse's passes are due at even intervals, the last one at one second.
        ASSERT_GE(pace.collapse.size(), 2u);
        const double interval = pace.collapse[1] - pace.collapse[0];
        EXPECT_GT(interval, 0);
        for (size_t i = 1; i < pace.collapse.size(); ++i) {
            EXPECT_NEAR(pace.collapse[i] - pace.collapse[i - 1], interval, 1e-9) << i;
        }
        EXPECT_DOUBLE_EQ(pace.collapse.back(), kCollapseSeconds);

        // The bounce's steps follow at one pace, all of it within three seconds.
        ASSERT_GE(pace.bounce.size(), 2u);
        const double step = pace.bounce[0] - kCollapseSeconds;
        EXPECT_GT(step, 0);
        EXPECT_LE(step, kLongestBounceStep + 1e-12);
        for (size_t i = 1; i < pace.bounce.size(); ++i) {
            EXPECT_NEAR(pace.bounce[i] - pace.bounce[i - 1], step, 1e-9) << i;
        }
        EXPECT_LE(pace.bounce.back(), kCollapseSeconds + kBounceSeconds + 1e-9);
        EXPECT_GT(pace.bounce.back(), kCollapseSeconds + 0.5);

        // Every bounce lasts long enough to be seen: three frames of a 60 Hz screen at least.
        // (The hops of less than a step at the landing line are no bounce.)
        ASSERT_GE(pace.riseSeconds.size(), 4u);
        for (double rise : pace.riseSeconds) EXPECT_GE(rise, 3.0 / 60);
    }
}

TEST_F(ExitAnimation, AWindowWithAMinimumSizeStillEndsItsCollapseAtOneSecond) {
    window.minHeight = 500;  // 2500 passes where 499 were counted
    Exit_Animation(session, window);
    const Pace pace = PaceOf(window);
    EXPECT_EQ(pace.collapse.size(), 2500u + 599u);
    EXPECT_TRUE(std::is_sorted(pace.collapse.begin(), pace.collapse.end()));
    EXPECT_DOUBLE_EQ(pace.collapse.back(), kCollapseSeconds);
    EXPECT_LE(pace.bounce.back(), kCollapseSeconds + kBounceSeconds + 1e-9);
}

TEST_F(ExitAnimation, AWindowThatWillNotMoveStillEndsTheProgram) {
    window.movable = false;
    Exit_Animation(session, window);
    EXPECT_EQ(window.ends, 1);
    // One try to fall and one for the last drop.
    const auto tops = window.values(FakeWindow::TopSet);
    EXPECT_EQ(tops.size(), 499u + 2);
}

TEST_F(ExitAnimation, ASecondExitRequestDuringTheAnimationEndsItOnce) {
    window.onEvents = [this](int events) {
        if (events == 100) frmMain_Form_Unload(session, window);
    };
    Exit_Animation(session, window);
    EXPECT_EQ(window.ends, 1);
    EXPECT_EQ(window.frames.back().kind, FakeWindow::End);
    EXPECT_EQ(platform.sounds.size(), 2u);  // each run plays its cue

    // Once ended, a late request does nothing and asks nothing.
    Exit_Animation(session, window);
    mnuFileExit_Click(session, window);
    EXPECT_EQ(window.ends, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST(ExitCommand, AsksWhileTheWorkIsUnsavedAndYesReturnsToTheProgram) {
    // File > Exit and closing the main window ask the same question; Yes keeps the program
    // (and cancels the close), No plays the animation; saved work leaves without a question.
    const struct {
        bool viaClose;
        int ConfigSaved;
        int answer;
        bool asked;
        bool ends;
    } cases[] = {
        {false, 0, msg::AnswerYes, true, false}, {false, 0, msg::AnswerNo, true, true},
        {false, 1, msg::AnswerYes, false, true}, {true, 0, msg::AnswerYes, true, false},
        {true, 0, msg::AnswerNo, true, true},    {true, 1, msg::AnswerYes, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.viaClose << c.ConfigSaved << c.answer);
        test::FakePlatform platform;
        platform.answers.push_back(c.answer);
        Session session(platform);
        session.ConfigSaved = c.ConfigSaved;
        FakeWindow window;
        if (c.viaClose) {
            EXPECT_EQ(frmMain_Form_Unload(session, window), !c.ends);  // true: close cancelled
        } else {
            mnuFileExit_Click(session, window);
        }
        ASSERT_EQ(platform.messages.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(platform.messages[0].prompt,
                      "You have not saved your work yet, would you like to save ?");
            EXPECT_EQ(platform.messages[0].style, 276);
            EXPECT_EQ(platform.messages[0].title, "Exit without Save Warning ?");
        }
        EXPECT_EQ(window.ends, c.ends ? 1 : 0);
        EXPECT_EQ(window.frames.empty(), !c.ends);
        EXPECT_TRUE(platform.dialogs.empty());  // nothing is saved for the user
    }
}

TEST(ExitCommand, AnyChangeAfterTheLastWriteMakesTheWorkUnsavedAgain) {
    const std::string file = "C:\\SERVERS\\server.cfg";
    const struct {
        const char* what;
        std::function<void(test::FakePlatform&, Session&)> change;
        bool unsaved;
    } cases[] = {
        {"typed", [](auto&, Session& s) { s.Assign(WindowId::frmMain, "FPORT", "27911"); }, true},
        {"a range refusal empties the box",
         [](auto& p, Session& s) {
             p.answers.push_back(msg::AnswerOk);
             s.Assign(WindowId::frmMain, "FDM", "5");
         },
         true},
        {"tuning dialog", [](auto&, Session& s) { s.Assign(WindowId::Form2, "FWD1", "20"); }, true},
        {"flag dialog", [](auto&, Session& s) { s.SetCheckState(0, Checked); }, true},
        {"Use Default", [](auto&, Session& s) { s.SetIpCheck(!s.ipCheck()); }, true},
        {"File > Open",
         [](test::FakePlatform& p, Session& s) {
             p.addFile("C:\\SERVERS\\other.cfg", "set port 27999\r\n");
             p.answers.push_back(msg::AnswerOk);  // the marker line's warning
             p.dialogAnswers.push_back({false, "C:\\SERVERS\\other.cfg"});
             mnuFileOpen_Click(s);
             ASSERT_EQ(s.Text(WindowId::frmMain, "FPORT"), "27999");
         },
         true},
        {"the file box alone", [](auto&, Session& s) {
             s.Assign(WindowId::frmMain, "FFile", "C:\\SERVERS\\elsewhere.cfg");
         }, false},
        {"the same text again", [](auto&, Session& s) {
             s.Assign(WindowId::frmMain, "FPORT", "27910");
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::FakePlatform platform;
        platform.addFolder("C:\\SERVERS");
        Session session(platform);
        session.Assign(WindowId::frmMain, "FFile", file);
        std::string error;
        ASSERT_TRUE(Write_Config_File(session, error)) << error;
        ASSERT_EQ(session.ConfigSaved, 1);
        c.change(platform, session);
        EXPECT_EQ(session.ConfigSaved, c.unsaved ? 0 : 1);

        // The exit question follows: asked only while unsaved; Yes stays.
        platform.messages.clear();
        platform.answers.push_back(msg::AnswerYes);
        FakeWindow window;
        mnuFileExit_Click(session, window);
        EXPECT_EQ(platform.messages.size(), c.unsaved ? 1u : 0u);
        EXPECT_EQ(window.ends, c.unsaved ? 0 : 1);

        // A new complete write saves the work again.
        if (c.unsaved) {
            ASSERT_TRUE(Write_Config_File(session, error)) << error;
            EXPECT_EQ(session.ConfigSaved, 1);
        }
    }
}

}  // namespace
}  // namespace hv
