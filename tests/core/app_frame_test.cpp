// The frame's cues: the two dialog buttons, the tab pages and the dialogs' Close buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/app/frame.h"
#include "fake_platform.h"

namespace hv {
namespace {

// Runs six click handlers from a table, each against a fresh fake platform and session, and checks
// that each plays exactly one wave file from the executable's folder and leaves the current page
// alone. The same step then runs again with no wave device, which must add no sound.
TEST(FrameCues, EachStepPlaysItsCueFromTheProgramFolder) {
    const struct {
        const char* step;
        // The two tab handlers also take a page index, so lambdas bind one to fit this
        // one-argument signature.
        std::function<void(Session&)> run;
        std::string cue;
    } steps[] = {
        {"frmMain Command1", frmMain_Command1_Click, "rail.wav"},
        {"frmMain Command2", frmMain_Command2_Click, "bfg.wav"},
        {"frmMain SSTab1", [](Session& s) { frmMain_SSTab1_Click(s, 3); }, "tab.wav"},
        {"Form1 Command1", Form1_Command1_Click, "button.wav"},
        {"Form1 SSTab1", [](Session& s) { Form1_SSTab1_Click(s, 0); }, "tab.wav"},
        {"Form2 Command1", Form2_Command1_Click, "button.wav"},
    };
    for (const auto& step : steps) {
        test::FakePlatform platform;
        platform.executablePath = "C:\\GAMES\\LAUNCH\\HVLaunch.exe";
        Session session(platform);
        const int page = session.CurrentPage();
        step.run(session);
        EXPECT_EQ(platform.sounds, std::vector<std::string>{"C:\\GAMES\\LAUNCH\\" + step.cue})
            << step.step;
        EXPECT_EQ(session.CurrentPage(), page) << step.step;  // nothing else changes

        platform.waveDevices = 0;
        step.run(session);
        // The sound of the first run is still in the list, so a count of one means the second run
        // added nothing.
        EXPECT_EQ(platform.sounds.size(), 1u) << step.step;
    }
}

}  // namespace
}  // namespace hv
