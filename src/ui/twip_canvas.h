// A page whose children stand where a form's twip positions put them (15 twips to a pixel at
// 96 dpi), scaled evenly wherever the fonts in use need more room than those positions leave.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QWidget>
#include <vector>

namespace hv::ui {

inline constexpr qreal kTwipsPerPixel = 15.0;
// The distance from one row of a form's check boxes to the next.
inline constexpr int kRowPitchTwips = 360;

class TwipCanvas : public QWidget {
public:
    // origin: the twip point of the form that this canvas's top left corner shows.
    explicit TwipCanvas(QPoint origin, QWidget* parent = nullptr);

    // A box at its rectangle, kept at least as high as its font needs, on the same centre line.
    void placeBox(QWidget* box, QRect twips);
    // A check box or label with its left edge at x, on the centre line of the row rectangle
    // (a box's), sized to its content, which must fit in room twips.
    void placeBeside(QWidget* widget, int x, int room, QRect row);
    // A heading or label with its top left corner at (x, y), sized to its text.
    void placeText(QWidget* widget, int x, int y);
    // A line from (x, top) down to (x, bottom).
    void placeVerticalLine(QWidget* line, int x, int top, int bottom);

    // The horizontal and vertical factors (each at least 1) that leave every child its room.
    QSizeF neededScale() const;
    void applyScale(qreal sx, qreal sy);

    // A twip length of the form in pixels at the last applied scale.
    int toPixelsX(int twips) const { return qRound(twips * m_sx / kTwipsPerPixel); }
    int toPixelsY(int twips) const { return qRound(twips * m_sy / kTwipsPerPixel); }

private:
    enum class Kind { Box, Beside, Text, VerticalLine };
    struct Item {
        QPointer<QWidget> widget;
        Kind kind;
        QRect twips;  // Box: the box; Beside: the row, with x and room as left and width
        int x = 0;
        int room = 0;
    };

    int px(int x) const { return qRound((x - m_origin.x()) * m_sx / kTwipsPerPixel); }
    int py(int y) const { return qRound((y - m_origin.y()) * m_sy / kTwipsPerPixel); }
    // The pixel centre line of a twip row at the current scale.
    int centreY(const QRect& row) const;

    QPoint m_origin;
    qreal m_sx = 1.0;
    qreal m_sy = 1.0;
    std::vector<Item> m_items;
};

}  // namespace hv::ui
