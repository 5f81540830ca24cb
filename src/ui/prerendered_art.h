// The splash window's pictures and texts drawn once when the program is built, so that the
// window shows at once without loading the system's fonts first (the main window loads them
// while the splash shows). Where a picture is missing (tests, a screen with another pixel
// ratio) the window draws it itself.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace hv::ui {

struct PrerenderedPicture {
    const char* key;  // "Image1", or a label's object name and text: "VERS:3.11"
    int width;
    int height;
    const std::uint32_t* pixels;  // premultiplied ARGB, row after row
};

// The pictures built into the program (generated at build time, linked into it alone).
std::span<const PrerenderedPicture> BuiltArt();

void RegisterPrerenderedArt(std::span<const PrerenderedPicture> pictures);
// Whether pictures are registered and the screens draw one image pixel to one pixel.
bool UsePrerenderedArt();
// The picture of that key, wrapping the built-in pixels without a copy.
std::optional<QImage> PrerenderedImage(const QString& key);
QString PrerenderKey(const QLabel& label);

// A label that paints its prerendered picture where there is one and draws itself otherwise.
class ArtLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hv::ui
