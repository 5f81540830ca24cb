/*
 * Translates between the launcher's numbers and Qt's message box. StyleOf turns a style number
 * into buttons, default and icon, BuildMessageBox makes an unshown box from them, and
 * RunMessageBox shows it and has AnswerOf turn the outcome into an answer number. Building and
 * running are separate, so a caller can still adjust the box in between.
 */
#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

#include "core/platform.h"

namespace hv::host {

// Example: 292 is 256 + 32 + 4. The low bits give 4, Yes and No; 292 & 0x70 is 32, the question
// icon; (292 >> 8) & 3 is 1, so the second button, No, is the default.
MessageBoxStyle StyleOf(int style) {
    using B = QMessageBox::StandardButton;
    MessageBoxStyle out;
    switch (style & 7) {
        case 1: out.buttons = {B::Ok, B::Cancel}; break;
        case 2: out.buttons = {B::Abort, B::Retry, B::Ignore}; break;
        case 3: out.buttons = {B::Yes, B::No, B::Cancel}; break;
        case 4: out.buttons = {B::Yes, B::No}; break;
        case 5: out.buttons = {B::Retry, B::Cancel}; break;
        default: out.buttons = {B::Ok}; break;
    }
    const qsizetype index = (style >> 8) & 3;
    // An index past the list falls back to the first button: 0x301 asks for the fourth of OK and
    // Cancel and gets OK. Every case above fills the list, so front() is valid.
    out.defaultButton = out.buttons.value(index, out.buttons.front());
    // The icon is a number, not a set of bits: 48 is the warning, not 16 and 32 together.
    switch (style & 0x70) {
        case 16: out.icon = QMessageBox::Critical; break;
        case 32: out.icon = QMessageBox::Question; break;
        case 48: out.icon = QMessageBox::Warning; break;
        case 64: out.icon = QMessageBox::Information; break;
        default: out.icon = QMessageBox::NoIcon; break;
    }
    return out;
}

QString PromptText(const std::string& prompt) {
    QString text = QString::fromStdString(prompt);
    // Pairs go first; the other way round, "\r\n" would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int TitleFitWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics fm(font);
    const int button = fm.height() + 8;  // a title-bar button, or the icon, with its spacing
    // For a title 200 wide and a font height of 20, button is 28 and the width 220 + 112 + 16 =
    // 348. Multiplying before dividing matters, as 11 / 10 alone is 1 in integers.
    return fm.horizontalAdvance(title) * 11 / 10 + 4 * button + 16;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& prompt, int style,
                                             const std::string& title, QWidget* parent) {
    const MessageBoxStyle s = StyleOf(style);
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(title));
    // Qt's default would guess, and show a prompt that looks like markup as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(PromptText(prompt));
    box->setIcon(s.icon);
    QMessageBox::StandardButtons buttons;
    // The flags carry no order; Qt arranges the buttons by the platform's style.
    for (auto b : s.buttons) buttons |= b;
    box->setStandardButtons(buttons);
    box->setDefaultButton(s.defaultButton);
    box->setWindowModality(Qt::ApplicationModal);
    // The box sizes itself to its prompt and buttons when it is shown; an empty row across
    // its layout makes it as wide as its title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        // rowCount() is one past the last row, so the spacer gets a row of its own. The layout
        // takes ownership of it.
        grid->addItem(new QSpacerItem(TitleFitWidth(box->windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

int AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Cancel: return 2;
        case QMessageBox::Abort: return 3;
        case QMessageBox::Retry: return 4;
        case QMessageBox::Ignore: return 5;
        case QMessageBox::Yes: return msg::AnswerYes;
        case QMessageBox::No: return msg::AnswerNo;
        default: return msg::AnswerOk;
    }
}

int RunMessageBox(QMessageBox& box) {
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A box that ended without a press may have no clicked button. The escape button, then the
    // default one, then OK stand in, so the caller gets a number in every case.
    if (!clicked) clicked = box.escapeButton();
    if (!clicked) clicked = box.defaultButton();
    return AnswerOf(clicked ? box.standardButton(clicked) : QMessageBox::Ok);
}

}  // namespace hv::host
