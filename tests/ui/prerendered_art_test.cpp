// The splash window's built-in pictures: a registered picture is painted in place of the
// label's own drawing, for exactly the text it was drawn with; anything else draws itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "core/session.h"
#include "fake_platform.h"
#include "ui/prerendered_art.h"
#include "ui/splash_window.h"

namespace hv::ui {
namespace {

QImage Paint(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

TEST(PrerenderedArt, PaintsTheRegisteredPictureForItsTextOnly) {
    static const std::uint32_t red[4] = {0xffff0000u, 0xffff0000u, 0xffff0000u, 0xffff0000u};
    static const PrerenderedPicture pictures[] = {{"VERS:3.11", 2, 2, red}};
    RegisterPrerenderedArt(pictures);

    ArtLabel label(QStringLiteral("3.11"));
    label.setObjectName(QStringLiteral("VERS"));
    label.resize(40, 20);
    const QImage withPicture = Paint(label);
    EXPECT_EQ(withPicture.pixel(0, 0), 0xffff0000u);
    EXPECT_EQ(withPicture.pixel(1, 1), 0xffff0000u);
    EXPECT_EQ(qAlpha(withPicture.pixel(30, 10)), 0);  // nothing else is drawn

    // Another text (a decimal separator no picture was drawn for) is drawn by the label.
    label.setText(QStringLiteral("3\u066B11"));
    EXPECT_NE(Paint(label).pixel(0, 0), 0xffff0000u);

    RegisterPrerenderedArt({});
    label.setText(QStringLiteral("3.11"));
    EXPECT_NE(Paint(label).pixel(0, 0), 0xffff0000u);
}

TEST(PrerenderedArt, WithoutPicturesTheSplashWindowDrawsItsOwn) {
    RegisterPrerenderedArt({});
    test::FakePlatform platform;
    Session session(platform);
    SplashWindow splash(session);
    for (int n = 1; n <= 4; ++n) {
        ASSERT_NE(splash.image(n), nullptr);
        EXPECT_FALSE(splash.image(n)->pixmap().isNull()) << "Image" << n;
    }
}

}  // namespace
}  // namespace hv::ui
