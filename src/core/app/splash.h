// The splash window frmSplash, also the About box: what its load does, the banner cycle and
// the hand-over to the main window. The view owns the timers (Timer1 2 s, Timer2 15 s,
// Timer3 1 s) and calls these on their ticks; Timer3 only makes Command1 ("Continue") visible.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/session.h"

namespace hv {

inline constexpr double AppVersion = 3.11;

// The desktop shortcut of the Windows 95 family: its short name, which the copy normally
// gets, and the template in the program folder copied under the long name.
inline constexpr std::string_view kShortcutShortName = "c:\\windows\\desktop\\halvor~1.lnk";
inline constexpr std::string_view kShortcutTemplate = "hvlaunch.lnb";
inline constexpr std::string_view kShortcutLongName =
    "c:\\windows\\desktop\\Halvorin Launcher.lnk";

// The splash window's size in twips (client area; it has no caption).
inline constexpr double kSplashWidthTwips = 8520;
inline constexpr double kSplashHeightTwips = 6420;

struct SplashRegion {
    int width;   // pixels
    int height;  // pixels
};
// The oval's bounding box: the window's outer size in twips over the screen's twips per pixel,
// each rounded to the nearest whole pixel, a half to the even one. twipsPerPixel must be > 0.
SplashRegion SplashRegionSize(double widthTwips, double heightTwips, double twipsPerPixelX,
                              double twipsPerPixelY);

// AppVersion as the VERS label shows it, with the user's decimal separator: "3.11".
std::string VersionText(char decimalSeparator = '.');

// frmSplash's Form_Load, at start and at each About. The view makes the oval and hides
// "Continue" first; this plays the start cue, puts the desktop shortcut in place on the
// Windows 95 family (platform id below 2; a failed copy is silent), and returns the text
// for VERS.
std::string frmSplash_Form_Load(Session& session, char decimalSeparator = '.');

// Which pictures the banner cycle shows.
struct BannerPictures {
    bool Image1;
    bool Image2;
    bool Image3;
    bool Image4;  // the background
    bool operator==(const BannerPictures&) const = default;
};

// Timer1's tick: the next step of the cycle kept in Session::BannerFrame (1, 2, 3, then back
// to 0, so the next tick shows step 1 again). None when BannerFrame held a value outside the
// cycle: the pictures stay as they are.
std::optional<BannerPictures> Timer1_Timer(Session& session);

// The two ways the splash hands over. The view closes the splash and shows the main window
// (without waiting) first, then calls the one that applies.
// "Continue": the main window opens on its first page.
void frmSplash_Command1_Click(Session& session);
// Timer2, after 15 s: the main window keeps its current page ("Team Play" on the first show).
void Timer2_Timer(Session& session);

}  // namespace hv
