/*
 * Supplies fonts, thin rules, a Close button and window icons to dialogs. The font helpers all go
 * through DialogFont, which takes the first installed family from a list. Both icon functions pass
 * a drawing routine to DrawnIcon, which runs it on a fresh pixmap for each size; the routines
 * measure in fractions of that size, so one drawing serves them all. Nothing is cached here, and
 * the application object must exist before any of it is used.
 */
#include "dialog_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace hv::ui {

QFont DialogFont(const QStringList& families, qreal pointSize, unsigned style) {
    // Starting from the application's font leaves its family in place when no listed one is
    // installed.
    QFont font = QApplication::font();
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        // The order of the list is the order of preference, and letter case is ignored.
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamilies({family});
            break;
        }
    }
    font.setPointSizeF(pointSize);
    // Each bit is set or cleared outright, so a bold application font does not leak in: Bold |
    // Underline (5) gives upright, bold, underlined text.
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

QFont Tahoma(qreal pointSize, unsigned style) {
    return DialogFont({QStringLiteral("Tahoma")}, pointSize, style);
}

QFont MsSansSerif(qreal pointSize, unsigned style) {
    // The bitmap face is drawn through its TrueType twin where the system has one.
    return DialogFont({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif")},
                      pointSize, style);
}

Rule::Rule(Qt::Orientation orientation, QColor colour, QWidget* parent)
    : QWidget(parent), m_orientation(orientation), m_colour(colour) {
    // The short side is fixed at one pixel while the long side takes whatever room a layout gives.
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

QColor Rule::colour() const {
    // Looked up at each call, not stored, so a rule without its own colour follows later palette
    // changes.
    return m_colour.isValid() ? m_colour : palette().color(QPalette::WindowText);
}

QSize Rule::sizeHint() const { return m_orientation == Qt::Horizontal ? QSize(8, 1) : QSize(1, 8); }

void Rule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour());
}

// The dialog owns the button as its parent; connecting the click is left to the caller.
QPushButton* CloseButton(QWidget* dialog) {
    auto* button = new QPushButton(QStringLiteral("Close"), dialog);
    button->setObjectName(QStringLiteral("Command1"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // this one.
    button->setAutoDefault(false);
    return button;
}

namespace {

using Drawing = void (*)(QPainter&, qreal size);

QIcon DrawnIcon(Drawing draw) {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        // The routines paint only their shapes, so the rest must be cleared first.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, size);
        // Painting has to be finished before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void DrawPennant(QPainter& p, qreal s) {
    // Pole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 96));
    p.drawRect(QRectF(s * 0.16, s * 0.08, s * 0.09, s * 0.86));
    p.setBrush(QColor(200, 170, 40));
    p.drawEllipse(QPointF(s * 0.205, s * 0.08), s * 0.07, s * 0.07);
    // A red flag with a soft wave.
    QPainterPath flag;
    // The flag starts at the pole's right edge, 0.16 + 0.09 = 0.25. Its lower edge repeats the
    // upper curve backwards, 0.4 lower, so the cloth keeps its height along the wave.
    flag.moveTo(s * 0.25, s * 0.14);
    flag.cubicTo(s * 0.45, s * 0.06, s * 0.62, s * 0.24, s * 0.92, s * 0.16);
    flag.lineTo(s * 0.92, s * 0.56);
    flag.cubicTo(s * 0.62, s * 0.64, s * 0.45, s * 0.46, s * 0.25, s * 0.54);
    flag.closeSubpath();
    p.setBrush(QColor(190, 20, 20));
    // The floor keeps the outline visible when small: 16 / 24 would be 0.67 and becomes 1, while
    // 48 gives 2.
    p.setPen(QPen(QColor(90, 0, 0), qMax(1.0, s / 24)));
    p.drawPath(flag);
    // A tick on the flag: the dialog is a sheet of check boxes.
    QPen tick(Qt::white, qMax(1.5, s / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(tick);
    p.setBrush(Qt::NoBrush);
    QPainterPath mark;
    mark.moveTo(s * 0.42, s * 0.34);
    mark.lineTo(s * 0.54, s * 0.45);
    mark.lineTo(s * 0.76, s * 0.24);
    p.drawPath(mark);
}

void DrawCrosshair(QPainter& p, qreal s) {
    const QPointF c(s / 2, s / 2);
    const qreal r = s * 0.36;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 192), qMax(1.5, s / 12)));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(20, 20, 20), qMax(1.0, s / 16), Qt::SolidLine, Qt::FlatCap));
    // The arms run from 0.12 to 0.48 of the size, crossing the ring at 0.36 and leaving the middle
    // free for the dot. At 32 pixels that is 3.84 to 15.36, just inside the half width of 16.
    const qreal gap = s * 0.12;
    const qreal end = s * 0.48;
    p.drawLine(QPointF(c.x(), c.y() - end), QPointF(c.x(), c.y() - gap));
    p.drawLine(QPointF(c.x(), c.y() + gap), QPointF(c.x(), c.y() + end));
    p.drawLine(QPointF(c.x() - end, c.y()), QPointF(c.x() - gap, c.y()));
    p.drawLine(QPointF(c.x() + gap, c.y()), QPointF(c.x() + end, c.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 20));
    p.drawEllipse(c, qMax(1.0, s * 0.06), qMax(1.0, s * 0.06));
}

}  // namespace

QIcon FlagDialogIcon() { return DrawnIcon(DrawPennant); }
QIcon TuningDialogIcon() { return DrawnIcon(DrawCrosshair); }

}  // namespace hv::ui
