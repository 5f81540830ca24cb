// The program folder, the folder part of a path and the sound cues.
#include <gtest/gtest.h>

#include <string>

#include "core/app/program_folder.h"
#include "fake_platform.h"

namespace hv {
namespace {

TEST(PathDirPart, KeepsEverythingUpToTheLastBackslash) {
    const struct {
        std::string FullPath;
        std::string PathPart;
    } cases[] = {
        {"C:\\QUAKE2\\HVLaunch.exe", "C:\\QUAKE2\\"},
        {"C:\\GAMES\\LAUNCH\\HVLaunch.exe", "C:\\GAMES\\LAUNCH\\"},
        {"HVLaunch.exe", ""},
        {"", ""},
        {"C:\\QUAKE2\\", "C:\\QUAKE2\\"},
        {"\\", "\\"},
        {"C:\\My Games\\Q2 Launch\\hv.exe", "C:\\My Games\\Q2 Launch\\"},
        {"C:/QUAKE2/HVLaunch.exe", ""},  // only backslashes cut
    };
    for (const auto& c : cases) EXPECT_EQ(Path_Dir_Part(c.FullPath), c.PathPart) << c.FullPath;
}

TEST(GetAppPath, IsTheExecutablesFolderWithItsBackslash) {
    test::FakePlatform platform;
    platform.executablePath = "C:\\GAMES\\LAUNCH\\HVLaunch.exe";
    EXPECT_EQ(Get_App_Path(platform), "C:\\GAMES\\LAUNCH\\");
    platform.executablePath = "HVLaunch.exe";
    EXPECT_EQ(Get_App_Path(platform), "");
}

TEST(GetAppPath, APathLongerThan205CharactersIsCutBeforeTheFolderIsTaken) {
    test::FakePlatform platform;
    const std::string inner = "C:\\" + std::string(200, 'a') + "\\";  // 204 characters
    // The last backslash lies past character 205: the folder comes from the part that was read.
    platform.executablePath = inner + std::string(50, 'b') + "\\HVLaunch.exe";
    EXPECT_EQ(Get_App_Path(platform), inner);

    // Exactly 205 characters fit whole.
    const std::string fits = "C:\\" + std::string(189, 'c') + "\\HVLaunch.exe";
    ASSERT_EQ(fits.size(), 205u);
    platform.executablePath = fits;
    EXPECT_EQ(Get_App_Path(platform), fits.substr(0, fits.size() - 12));

    // One more and the cut takes the final backslash's character as the 205th.
    const std::string cutAtSlash = std::string("C:\\") + std::string(201, 'd') + "\\x.exe";
    ASSERT_EQ(cutAtSlash[204], '\\');
    platform.executablePath = cutAtSlash;
    EXPECT_EQ(Get_App_Path(platform), cutAtSlash.substr(0, 205));
}

TEST(PlayUiSound, PlaysTheCueOfTheProgramFolderWhenThereIsADevice) {
    test::FakePlatform platform;
    platform.executablePath = "C:\\GAMES\\LAUNCH\\HVLaunch.exe";
    PlayUiSound(platform, cue::tab);
    ASSERT_EQ(platform.sounds.size(), 1u);
    EXPECT_EQ(platform.sounds[0], "C:\\GAMES\\LAUNCH\\tab.wav");

    // The folder and the device count are taken afresh for every cue.
    platform.executablePath = "D:\\HV\\HVLaunch.exe";
    PlayUiSound(platform, cue::button);
    ASSERT_EQ(platform.sounds.size(), 2u);
    EXPECT_EQ(platform.sounds[1], "D:\\HV\\button.wav");

    for (int devices : {0, -1}) {
        platform.waveDevices = devices;
        PlayUiSound(platform, cue::hv4a);
        EXPECT_EQ(platform.sounds.size(), 2u) << devices;
    }
    platform.waveDevices = 3;
    PlayUiSound(platform, cue::hv4a);
    EXPECT_EQ(platform.sounds.back(), "D:\\HV\\hv4a.wav");
}

TEST(Cues, NameTheInstallationsFiles) {
    EXPECT_EQ(cue::hv4a, "hv4a.wav");
    EXPECT_EQ(cue::rail, "rail.wav");
    EXPECT_EQ(cue::bfg, "bfg.wav");
    EXPECT_EQ(cue::tab, "tab.wav");
    EXPECT_EQ(cue::button, "button.wav");
}

}  // namespace
}  // namespace hv
