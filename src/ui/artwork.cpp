// Everything is painted with QPainter so that no picture file has to ship with the program.
#include "artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace hv::ui {
namespace {

// The gradient runs from `from` at the top left to `to` at the bottom right; accent colours the
// stripes, ring, strap and border. Both texts are UTF-8 and go through QString::fromUtf8 when
// drawn.
struct BannerStyle {
    QColor from, to, accent;
    const char* headline;
    const char* strap;
};

// The banner cycle: the program, what it does, and what the flag dialog sets.
constexpr int kBanners = 3;
// The table is built on the first call and lasts until the program ends, so callers may keep the
// reference.
const BannerStyle& Style(int banner) {
    static const BannerStyle styles[kBanners] = {
        {QColor(8, 24, 72), QColor(24, 120, 200), QColor(150, 210, 255), "HALVORIN",
         "Server Launcher for Quake II"},
        {QColor(96, 16, 0), QColor(220, 110, 20), QColor(255, 220, 140), "Run your own server",
         "Deathmatch  \u2022  Team Play  \u2022  CTF  \u2022  Matches"},
        {QColor(10, 50, 30), QColor(70, 150, 90), QColor(200, 255, 200), "Tune every weapon",
         "Weapons  \u2022  Items  \u2022  Runes  \u2022  Bot detection"},
    };
    // Adding kBanners before the remainder lets the cycle wrap at both ends: 3 gives 5 % 3 = 2, 4
    // gives 0, and 0 gives 2. Since % keeps a negative sign, banner must be at least -2.
    return styles[(banner - 1 + kBanners) % kBanners];
}

QFont BannerFont(int pixelSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("DejaVu Sans")});
    // Pixels, not points: the banner has a fixed pixel size, so its text must not grow with the
    // screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A stylised "H" inside a ring, the program's mark, scaled to the square of side size.
void PaintMark(QPainter& p, const QRectF& square, const QColor& ring, const QColor& letter) {
    // Only the width is read, so the rectangle has to be square for the mark to fit it.
    const qreal s = square.width();
    const QPointF c = square.center();
    // Half the pen lies outside the radius, so the ring ends at 0.42 + 0.04 = 0.46 of the side,
    // just within the square.
    p.setPen(QPen(ring, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.42, s * 0.42);
    p.setPen(Qt::NoPen);
    p.setBrush(letter);
    // For a side of 100 the uprights are 13 wide and 50 high, 20 out from the centre at their
    // outer edges; the crossbar, 40 long, joins them.
    const qreal w = s * 0.13, h = s * 0.5;
    p.drawRect(QRectF(c.x() - s * 0.2, c.y() - h / 2, w, h));
    p.drawRect(QRectF(c.x() + s * 0.2 - w, c.y() - h / 2, w, h));
    p.drawRect(QRectF(c.x() - s * 0.2, c.y() - w / 2, s * 0.4, w));
}

}  // namespace

// Painted in layers from back to front, so the order of the blocks decides what covers what.
QPixmap BannerPicture(int banner) {
    const BannerStyle& style = Style(banner);
    QPixmap pixmap(kBannerWidth, kBannerHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, kBannerWidth, kBannerHeight);
    ground.setColorAt(0, style.from);
    ground.setColorAt(1, style.to);
    // This opaque fill must cover the whole pixmap, whose contents are undefined until painted.
    p.fillRect(pixmap.rect(), ground);

    // A sheen across the upper half.
    QLinearGradient sheen(0, 0, 0, kBannerHeight);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    // Beyond the last stop the gradient keeps its colour, here fully transparent, so the lower
    // half stays untouched.
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(pixmap.rect(), sheen);

    // Slanted stripes on the right, in the accent colour.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        QColor c = style.accent;
        c.setAlpha(40 + i * 18);
        p.setBrush(c);
        // Left edges run from 348 to 438 in steps of 18. Each stripe is 9 wide, leaving equal
        // gaps, and leans 20 pixels to the left at its foot.
        const qreal x = kBannerWidth - 120 + i * 18;
        const QPointF stripe[] = {{x, 0}, {x + 9, 0}, {x - 11, qreal(kBannerHeight)},
                                  {x - 20, qreal(kBannerHeight)}};
        p.drawPolygon(stripe, 4);
    }

    PaintMark(p, QRectF(8, 6, 48, 48), style.accent, Qt::white);

    p.setPen(QColor(0, 0, 0, 120));
    p.setFont(BannerFont(26, true, false));
    // Ends at 70 + 278 = 348, where the first stripe starts at the top.
    const QRect headline(70, 2, kBannerWidth - 190, 36);
    // The shadow goes first, two pixels down and right, so that the white text lies over it.
    p.drawText(headline.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(style.headline));
    p.setPen(Qt::white);
    p.drawText(headline, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(style.headline));
    p.setPen(style.accent);
    p.setFont(BannerFont(13, false, true));
    p.drawText(QRect(72, 36, kBannerWidth - 150, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(style.strap));

    p.setPen(QPen(style.accent, 1));
    // PaintMark leaves its white brush set; without this the border's rectangle would fill the
    // finished banner.
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels, which keeps the line
    // sharp under antialiasing.
    p.drawRect(QRectF(0.5, 0.5, kBannerWidth - 1, kBannerHeight - 1));
    return pixmap;
}

QPixmap BackgroundPicture() {
    QPixmap pixmap(kBackgroundSize, kBackgroundSize);
    // The disc leaves the corners unpainted, and a new pixmap's contents are undefined.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kBackgroundSize / 2.0, kBackgroundSize / 2.0);
    // The two spare pixels hold the outer half of the rim's 3-pixel pen: 223 + 1.5 stays inside
    // 225.
    const qreal r = kBackgroundSize / 2.0 - 2;

    // A dim steel disc, dark enough that the window's texts stay readable over it.
    QRadialGradient disc(c, r, c - QPointF(60, 80));
    disc.setColorAt(0, QColor(44, 52, 70));
    disc.setColorAt(0.7, QColor(18, 22, 34));
    disc.setColorAt(1, QColor(6, 8, 12));
    p.setPen(QPen(QColor(60, 80, 120), 3));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);

    // Compass ticks round the rim.
    p.setPen(QPen(QColor(70, 90, 130), 2));
    for (int i = 0; i < 48; ++i) {
        const qreal a = i * 3.14159265358979 / 24;
        // Ticks stand 7.5 degrees apart; every fourth, so each 30 degrees, is 18 pixels long
        // instead of 8.
        const qreal inner = (i % 4 == 0) ? r - 22 : r - 12;
        p.drawLine(QPointF(c.x() + std::cos(a) * inner, c.y() + std::sin(a) * inner),
                   QPointF(c.x() + std::cos(a) * (r - 4), c.y() + std::sin(a) * (r - 4)));
    }

    // A large faint mark in the middle.
    PaintMark(p, QRectF(c.x() - 150, c.y() - 150, 300, 300), QColor(40, 60, 100),
              QColor(34, 46, 72));
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is painted on its own rather than scaled from the other, which keeps the small one
    // crisp.
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(16, 48, 160));
        p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        PaintMark(p, QRectF(0, 0, size, size), QColor(120, 190, 255), Qt::white);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace hv::ui
