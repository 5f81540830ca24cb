// The splash window's load, its banner cycle and its hand-over to the main window.
#include <gtest/gtest.h>

#include <string>

#include "core/app/splash.h"
#include "fake_platform.h"

namespace hv {
namespace {

// Covers the splash window from its load to the hand-over. The load plays the start cue, returns
// the version text and, on platform ids 0 and 1, copies a shortcut template to the desktop unless
// the shortcut's short name is already there. Timer1_Timer then steps through three banner rows,
// with its place kept in the session; Continue selects page 0, while Timer2_Timer leaves the page
// as it is. The region test stands apart and checks the rounding from twips to pixels.
struct Splash : ::testing::Test {
    Splash() {
        platform.executablePath = "C:\\QUAKE2\\HVLaunch.exe";
        platform.addFile("C:\\QUAKE2\\hvlaunch.lnb", "shortcut");
        platform.addFolder("C:\\WINDOWS\\DESKTOP");
    }
    test::FakePlatform platform;
};

TEST_F(Splash, LoadPlaysTheStartCueAndGivesTheVersion) {
    Session session(platform);
    EXPECT_EQ(frmSplash_Form_Load(session), "3.11");
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"C:\\QUAKE2\\hv4a.wav"});
    // The decimal separator is the second argument; a full stop is used when it is left out.
    EXPECT_EQ(frmSplash_Form_Load(session, ','), "3,11");
    EXPECT_EQ(platform.sounds.size(), 2u);  // every load, About included
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Splash, TheWindows95FamilyGetsTheShortcutUntilItsShortNameExists) {
    for (int id : {0, 1}) {
        // Each id gets its own platform, so lookups and copies of one round don't count in the
        // next.
        test::FakePlatform p;
        p.platformId = id;
        p.addFile("C:\\QUAKE2\\hvlaunch.lnb", "shortcut");
        p.addFolder("C:\\WINDOWS\\DESKTOP");
        Session session(p);

        frmSplash_Form_Load(session);
        EXPECT_EQ(p.listed, std::vector<std::string>{"c:\\windows\\desktop\\halvor~1.lnk"});
        EXPECT_EQ(session.FileFound, 0);
        ASSERT_EQ(p.copies.size(), 1u) << id;
        EXPECT_EQ(p.copies[0].first, "C:\\QUAKE2\\hvlaunch.lnb");
        EXPECT_EQ(p.copies[0].second, "c:\\windows\\desktop\\Halvorin Launcher.lnk");
        // Read back in another letter case than the copy was written in; the fake platform finds
        // paths without regard to case.
        EXPECT_EQ(p.fileContent("C:\\WINDOWS\\DESKTOP\\Halvorin Launcher.lnk"), "shortcut");

        // The long name alone is not found by the short name's test: About copies again.
        frmSplash_Form_Load(session);
        EXPECT_EQ(p.copies.size(), 2u) << id;

        p.addFile("C:\\WINDOWS\\DESKTOP\\HALVOR~1.LNK", "shortcut");
        frmSplash_Form_Load(session);
        // Now the short name exists, so the search gives -1 and the copy count stays at two.
        EXPECT_EQ(session.FileFound, -1);
        EXPECT_EQ(p.copies.size(), 2u) << id;
    }
}

TEST_F(Splash, TheNtFamilyNeitherTestsNorCopies) {
    platform.platformId = 2;
    Session session(platform);
    // Preset to found because a search would fail here and write 0; the -1 afterwards proves that
    // the field was not touched.
    session.FileFound = -1;
    frmSplash_Form_Load(session);
    EXPECT_TRUE(platform.listed.empty());
    EXPECT_TRUE(platform.copies.empty());
    EXPECT_EQ(session.FileFound, -1);
}

TEST(SplashShortcut, AFailedCopyIsSilentAndTheLoadGoesOn) {
    test::FakePlatform platform;  // neither the template nor the desktop folder exists
    platform.platformId = 1;
    Session session(platform);
    EXPECT_EQ(frmSplash_Form_Load(session), "3.11");
    // The attempt is recorded although it failed, which shows that the copy was tried and its
    // failure passed over.
    EXPECT_EQ(platform.copies.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.sounds.size(), 1u);
}

TEST(SplashBanner, CyclesThroughThreeBannersAndKeepsItsPlaceBetweenShowings) {
    test::FakePlatform platform;
    Session session(platform);
    const BannerPictures one{true, false, false, true};
    const BannerPictures two{false, true, false, false};
    const BannerPictures three{false, false, true, true};
    const struct {
        BannerPictures shown;
        // The row is chosen before the frame moves on: frame 0 shows the first row and leaves 1,
        // frame 2 shows the third and wraps to 0.
        int frameAfter;
    } ticks[] = {{one, 1}, {two, 2}, {three, 0}, {one, 1}, {two, 2}, {three, 0}, {one, 1}};
    for (const auto& tick : ticks) {
        EXPECT_EQ(Timer1_Timer(session), tick.shown);
        EXPECT_EQ(session.BannerFrame, tick.frameAfter);
    }
    // About starts where the last showing stopped: BannerFrame lives with the session.
    session.BannerFrame = 2;
    EXPECT_EQ(Timer1_Timer(session), three);
    EXPECT_EQ(session.BannerFrame, 0);

    // A value outside the cycle shows no row of it: the pictures stay as they are.
    session.BannerFrame = 7;
    EXPECT_EQ(Timer1_Timer(session), std::nullopt);
}

TEST(SplashHandOver, ContinueOpensTheFirstPageAndTheTimerKeepsTheCurrentOne) {
    test::FakePlatform platform;
    Session session(platform);
    // The start page differs from 0, so keeping the page and selecting the first one can be told
    // apart.
    ASSERT_EQ(session.CurrentPage(), 2);
    Timer2_Timer(session);
    EXPECT_EQ(session.CurrentPage(), 2);
    frmSplash_Command1_Click(session);
    EXPECT_EQ(session.CurrentPage(), 0);
    EXPECT_TRUE(platform.sounds.empty());
}

TEST(SplashRegion, RoundsEachSideToTheNearestPixelAHalfToTheEvenOne) {
    const struct {
        // Each axis is divided by its own twips per pixel: 8520 / 15 = 568 wide and 6420 / 15 =
        // 428 high.
        double widthTwips, heightTwips, tppX, tppY;
        int width, height;
    } cases[] = {
        {8520, 6420, 15, 15, 568, 428},
        {8520, 6420, 12, 12, 710, 535},
        {37.5, 52.5, 15, 15, 2, 4},  // 2.5 -> 2, 3.5 -> 4
        {8520, 6420, 16, 16, 532, 401},  // 532.5 -> 532, 401.25 -> 401
        {8535, 6435, 15, 10, 569, 644},  // 643.5 -> 644
    };
    for (const auto& c : cases) {
        const SplashRegion r = SplashRegionSize(c.widthTwips, c.heightTwips, c.tppX, c.tppY);
        EXPECT_EQ(r.width, c.width) << c.widthTwips << "/" << c.tppX;
        EXPECT_EQ(r.height, c.height) << c.heightTwips << "/" << c.tppY;
    }
}

}  // namespace
}  // namespace hv
