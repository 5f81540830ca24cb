#include "message_box.h"

#include <QAbstractButton>
#include <QPushButton>

#include "core/platform.h"

namespace hv::host {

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
    out.defaultButton = out.buttons.value(index, out.buttons.front());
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
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& prompt, int style,
                                             const std::string& title, QWidget* parent) {
    const MessageBoxStyle s = StyleOf(style);
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(PromptText(prompt));
    box->setIcon(s.icon);
    QMessageBox::StandardButtons buttons;
    for (auto b : s.buttons) buttons |= b;
    box->setStandardButtons(buttons);
    box->setDefaultButton(s.defaultButton);
    box->setWindowModality(Qt::ApplicationModal);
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
    if (!clicked) clicked = box.escapeButton();
    if (!clicked) clicked = box.defaultButton();
    return AnswerOf(clicked ? box.standardButton(clicked) : QMessageBox::Ok);
}

}  // namespace hv::host
