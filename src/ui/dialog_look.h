// What the two settings dialogs share in their look: the sound-cue hook, fonts that fall back
// when a face is missing, the rules drawn between their parts, and their window icons.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string_view>

class QPushButton;

namespace hv::ui {

// Plays a sound cue of the program folder ("tab.wav", "button.wav"). The dialogs' owner wires
// it to PlayUiSound; an empty function plays nothing.
using DialogCue = std::function<void(const char* cue)>;

// A table's text (UTF-8) as Qt text.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

enum FontStyle : unsigned { Plain = 0, Bold = 1u, Italic = 2u, Underline = 4u };

// The first of the families the system has, at the size and style; the application's own font
// family when it has none of them.
QFont DialogFont(const QStringList& families, qreal pointSize, unsigned style = Plain);
QFont Tahoma(qreal pointSize, unsigned style = Plain);
QFont MsSansSerif(qreal pointSize, unsigned style = Plain);

// A straight line between parts of a dialog: as thick as its short side, in its colour, or in
// the palette's text colour when it has none.
class Rule : public QWidget {
    Q_OBJECT
public:
    explicit Rule(Qt::Orientation orientation, QColor colour = {}, QWidget* parent = nullptr);
    Qt::Orientation orientation() const { return m_orientation; }
    QColor colour() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
    QColor m_colour;
};

// A dialog's "Close" button, Command1. It is never the default button: Enter in a box must not
// close the dialog.
QPushButton* CloseButton(QWidget* dialog);

// The dialogs' window icons, drawn at 16, 32 and 48 pixels.
QIcon FlagDialogIcon();    // a pennant on its pole
QIcon TuningDialogIcon();  // a crosshair

}  // namespace hv::ui
