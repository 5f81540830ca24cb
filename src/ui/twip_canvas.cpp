/*
 * Keeps a list of child widgets with their places in twips and turns those into pixel geometry on
 * request. The place functions only record; no widget moves until applyScale runs. neededScale
 * derives its factors from the widgets' current size hints, so both calls have to be repeated
 * after a font change. Entries whose widget has been destroyed read as null and are skipped.
 */
#include "twip_canvas.h"

#include <algorithm>

namespace hv::ui {

TwipCanvas::TwipCanvas(QPoint origin, QWidget* parent) : QWidget(parent), m_origin(origin) {}

void TwipCanvas::placeBox(QWidget* box, QRect twips) { m_items.push_back({box, Kind::Box, twips}); }

void TwipCanvas::placeBeside(QWidget* widget, int x, int room, QRect row) {
    m_items.push_back({widget, Kind::Beside, row, x, room});
}

void TwipCanvas::placeText(QWidget* widget, int x, int y) {
    m_items.push_back({widget, Kind::Text, QRect(x, y, 0, 0)});
}

void TwipCanvas::placeVerticalLine(QWidget* line, int x, int top, int bottom) {
    m_items.push_back({line, Kind::VerticalLine, QRect(x, top, 1, bottom - top)});
}

QSizeF TwipCanvas::neededScale() const {
    qreal sx = 1.0;
    qreal sy = 1.0;
    // A row needs its tallest widget plus a pixel to part it from the next row.
    const qreal pitch = kRowPitchTwips / kTwipsPerPixel;
    for (const Item& item : m_items) {
        if (!item.widget) continue;
        switch (item.kind) {
            case Kind::Beside:
                // A hint 110 pixels wide in a room of 1500 twips (100 pixels) asks for 1.1; the
                // widest demand wins.
                sx = std::max(sx, item.widget->sizeHint().width() / (item.room / kTwipsPerPixel));
                sy = std::max(sy, (item.widget->sizeHint().height() + 1) / pitch);
                break;
            case Kind::Box:
                // A box asks for height only, since its width simply follows the horizontal
                // factor.
                sy = std::max(sy, (item.widget->minimumSizeHint().height() + 1) / pitch);
                break;
            case Kind::Text:
            case Kind::VerticalLine: break;
        }
    }
    return {sx, sy};
}

int TwipCanvas::centreY(const QRect& row) const {
    return py(row.y()) + qRound(row.height() * m_sy / kTwipsPerPixel / 2);
}

void TwipCanvas::applyScale(qreal sx, qreal sy) {
    // Stored before the loop because px, py, centreY and the toPixels functions read them.
    m_sx = sx;
    m_sy = sy;
    for (const Item& item : m_items) {
        QWidget* w = item.widget;
        if (!w) continue;
        switch (item.kind) {
            case Kind::Box: {
                // At scale 1 a box 285 twips high gets 19 pixels; a minimum of 23 wins and spreads
                // about the centre line.
                const int height =
                    std::max(toPixelsY(item.twips.height()), w->minimumSizeHint().height());
                w->setGeometry(px(item.twips.x()), centreY(item.twips) - height / 2,
                               toPixelsX(item.twips.width()), height);
                break;
            }
            case Kind::Beside: {
                const QSize hint = w->sizeHint();
                // The room is not enforced here: factors below neededScale's let the widget run
                // past it.
                w->setGeometry(px(item.x), centreY(item.twips) - hint.height() / 2, hint.width(),
                               hint.height());
                break;
            }
            case Kind::Text:
                w->setGeometry(
                    QRect(QPoint(px(item.twips.x()), py(item.twips.y())), w->sizeHint()));
                break;
            case Kind::VerticalLine:
                // The line stays one pixel wide at every scale; only its length grows.
                w->setGeometry(px(item.twips.x()), py(item.twips.y()), 1,
                               toPixelsY(item.twips.height()));
                break;
        }
    }
}

}  // namespace hv::ui
