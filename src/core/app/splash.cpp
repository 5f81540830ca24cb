// frmSplash's load, banner cycle and hand-over.
#include "splash.h"

#include <charconv>

#include "program_folder.h"
#include "rounding.h"

namespace hv {

// At 15 twips per pixel, 8520 by 6420 twips gives 568 by 428 pixels. A width of 8527.5 twips would
// be 568.5 pixels and round to the even 568.
SplashRegion SplashRegionSize(double widthTwips, double heightTwips, double twipsPerPixelX,
                              double twipsPerPixelY) {
    return {RoundToLong(widthTwips / twipsPerPixelX), RoundToLong(heightTwips / twipsPerPixelY)};
}

std::string VersionText(char decimalSeparator) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // with a point whatever the locale. It adds no closing zero, so result.ptr marks the end. With
    // a comma as separator, 3.11 becomes "3,11".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, AppVersion);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
    }
    return text;
}

std::string frmSplash_Form_Load(Session& session, char decimalSeparator) {
    Platform& platform = session.platform();
    PlayUiSound(platform, cue::hv4a);

    if (platform.PlatformId() < 2) {
        session.FileFound = platform.ListsOrdinaryFile(std::string(kShortcutShortName)) ? -1 : 0;
        // An existing shortcut is left alone; only a missing one is copied from the template.
        if (session.FileFound == 0) {
            // No shortcut is no reason to stop the splash: a failed copy goes unreported.
            const std::string AppFilePath = Get_App_Path(platform) + std::string(kShortcutTemplate);
            std::string error;
            platform.CopyFile(AppFilePath, std::string(kShortcutLongName), error);
        }
    }
    return VersionText(decimalSeparator);
}

std::optional<BannerPictures> Timer1_Timer(Session& session) {
    ++session.BannerFrame;
    std::optional<BannerPictures> shown;
    switch (session.BannerFrame) {
        case 1: shown = BannerPictures{true, false, false, true}; break;
        case 2: shown = BannerPictures{false, true, false, false}; break;
        case 3: shown = BannerPictures{false, false, true, true}; break;
        default: break;
    }
    // The reset comes after the switch, so step 3 is still shown. A counter that was already 3 or
    // more on entry goes to 4 and beyond, misses this test and keeps giving no pictures.
    if (session.BannerFrame == 3) session.BannerFrame = 0;
    return shown;
}

void frmSplash_Command1_Click(Session& session) { session.ShowFirstTab(); }

void Timer2_Timer(Session& /*session*/) {}

}  // namespace hv
