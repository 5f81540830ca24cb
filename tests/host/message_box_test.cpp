// The message boxes: the buttons, icon and default button of each style, the prompt's line
// breaks, and the answers.
#include "host/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include "host_test_support.h"
#include "modal_helpers.h"

namespace hv::host {
namespace {

using B = QMessageBox::StandardButton;

// Each style is checked twice, first as the plain values StyleOf returns and then on the box built
// from the same number, so a failure shows which of the two steps went wrong.
TEST(MessageBox, StylesGiveButtonsIconAndDefault) {
    struct Case {
        int style;
        QList<B> buttons;
        B defaultButton;
        QMessageBox::Icon icon;
    };
    // A style is a sum of parts: in 1 + 48 + 256, 1 gives OK and Cancel, 48 the warning icon, and
    // 256 moves the default to the second button, Cancel. With 3 + 64 + 512 the default is the
    // third of three.
    const Case cases[] = {
        {msg::OkOnly, {B::Ok}, B::Ok, QMessageBox::NoIcon},
        {msg::Critical, {B::Ok}, B::Ok, QMessageBox::Critical},
        {msg::YesNoCritical, {B::Yes, B::No}, B::Yes, QMessageBox::Critical},
        {msg::YesNoCriticalDefaultNo, {B::Yes, B::No}, B::No, QMessageBox::Critical},
        {4 + 32, {B::Yes, B::No}, B::Yes, QMessageBox::Question},
        {1 + 48 + 256, {B::Ok, B::Cancel}, B::Cancel, QMessageBox::Warning},
        {3 + 64 + 512, {B::Yes, B::No, B::Cancel}, B::Cancel, QMessageBox::Information},
    };
    for (const Case& c : cases) {
        const MessageBoxStyle s = StyleOf(c.style);
        EXPECT_EQ(s.buttons, c.buttons) << c.style;
        EXPECT_EQ(s.defaultButton, c.defaultButton) << c.style;
        EXPECT_EQ(s.icon, c.icon) << c.style;

        const auto box = BuildMessageBox("p", c.style, "t", nullptr);
        // The box reports its buttons as a set of flags, which has no order; only the list
        // comparison above checks the order.
        QMessageBox::StandardButtons expected;
        for (B b : c.buttons) expected |= b;
        EXPECT_EQ(box->standardButtons(), expected) << c.style;
        // Two pointers are compared, and both would be null if the box had neither the button nor
        // a default. The check of the button set above catches that case.
        EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton)) << c.style;
        EXPECT_EQ(box->icon(), c.icon) << c.style;
    }
}

TEST(MessageBox, IsWideEnoughForItsWholeTitle) {
    // Short prompts under long titles, at the default font and at a larger one.
    const char* titles[] = {"DeathMatch, Off or On", "IP Validator",
                            "Configuration File Exists Warning",
                            "Allow, Admin Menus for Remote Operators, Off or On"};
    // The application font is shared by all tests in this process, so it is kept here and put back
    // at the end.
    const QFont original = QApplication::font();
    for (const qreal points : {original.pointSizeF(), original.pointSizeF() * 1.5}) {
        QFont font = original;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        for (const char* title : titles) {
            const auto box = BuildMessageBox("Must be 0 or 1", msg::YesNoCritical, title, nullptr);
            // A message box settles its size when it is shown, so the width is read only after
            // this.
            box->show();
            // EXPECT lets the loops run on after a failure; an ASSERT would return before the font
            // is restored.
            EXPECT_GE(box->width(), TitleFitWidth(box->windowTitle())) << title << points;
            box->hide();
        }
    }
    QApplication::setFont(original);
}

TEST(MessageBox, ACarriageReturnAloneBreaksTheLine) {
    const auto box = BuildMessageBox(
        "You do not have a Halvorin directory,\rinsure you point the right Halvorin directory",
        msg::OkOnly, "No Halvorin Directory", nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("You do not have a Halvorin directory,\ninsure you point "
                                          "the right Halvorin directory"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("No Halvorin Directory"));
    // A pair \r\n becomes one break, not two, and tags pass through unchanged.
    EXPECT_EQ(PromptText("a\r\nb\rc<b>d</b>"), QStringLiteral("a\nb\nc<b>d</b>"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);  // a prompt is never read as markup
}

TEST(MessageBox, AnswersAsTheButtonPressed) {
    const auto platform = test::PlatformWith({});
    struct Case {
        int style;
        B press;  // NoButton: the box is closed without a button
        int answer;
    };
    // Closing the box without a button must still give an answer: No for the Yes/No style here, OK
    // when that is the only button.
    const Case cases[] = {
        {msg::YesNoCritical, B::Yes, msg::AnswerYes},
        {msg::YesNoCritical, B::No, msg::AnswerNo},
        {msg::YesNoCriticalDefaultNo, B::NoButton, msg::AnswerNo},
        {msg::Critical, B::Ok, msg::AnswerOk},
        {msg::OkOnly, B::NoButton, msg::AnswerOk},
    };
    for (const Case& c : cases) {
        // This has to come before MsgBox, which blocks until the box is answered; the helper's
        // timer fires inside that wait.
        test::WhenShown<QMessageBox>([press = c.press](QMessageBox* box) {
            if (press == B::NoButton) {
                box->reject();
            } else {
                // The button pressed must belong to the row's style, since button() returns null
                // for one the box lacks.
                box->button(press)->click();
            }
        });
        EXPECT_EQ(platform->MsgBox("Replace File ?", c.style, "Configuration File Exists Warning"),
                  c.answer)
            << c.style << " " << int(c.press);
    }
}

}  // namespace
}  // namespace hv::host
