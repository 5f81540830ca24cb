// The program's own pictures, drawn at run time: the splash window's three banners and its
// background emblem, and the window icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace hv::ui {

inline constexpr int kBannerWidth = 468;
inline constexpr int kBannerHeight = 60;
inline constexpr int kBackgroundSize = 450;

// Banner 1, 2 or 3 of the splash window's banner cycle (Image1 .. Image3).
QPixmap BannerPicture(int banner);
// The splash window's background emblem (Image4); transparent outside its disc.
QPixmap BackgroundPicture();
// The program's icon, 32 by 32 and 16 by 16 pixels.
QIcon ProgramIcon();

}  // namespace hv::ui
