// The launcher's message boxes on Qt: the style number gives the buttons (style & 7), the
// icon (style & 0x70) and the default button (style & 0x300), as Windows reads it.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>
#include <string>

namespace hv::host {

struct MessageBoxStyle {
    QList<QMessageBox::StandardButton> buttons;  // in the order Windows shows them
    QMessageBox::StandardButton defaultButton;
    QMessageBox::Icon icon;
};

MessageBoxStyle StyleOf(int style);

// The prompt with its line breaks: a carriage return alone, or followed by a line feed,
// breaks a line.
QString PromptText(const std::string& prompt);

// The frame width a window needs to show its whole title in the title bar that the window
// manager draws: the title in a bold face of the application's font, a tenth more for a title
// font larger than that, and room for the window's icon and its three buttons.
int TitleFitWidth(const QString& title);

// The box, ready to be shown modally; its prompt is plain text. It is wide enough for its
// whole title.
std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& prompt, int style,
                                             const std::string& title, QWidget* parent);

// The answer number of a button: OK 1, Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6, No 7.
int AnswerOf(QMessageBox::StandardButton button);

// Shows the box and waits for the answer; closing the box answers its escape button.
int RunMessageBox(QMessageBox& box);

}  // namespace hv::host
