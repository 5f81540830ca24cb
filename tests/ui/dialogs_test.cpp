// The flag dialog and the weapon tuning dialog on screen, driven like a user would: every box
// exists with its name, tooltip and text, clicks and typing reach the rules and show at once,
// Close hides and keeps values, pages and focus follow the forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/settings/flag_tables.h"
#include "core/settings/tuning_table.h"
#include "fake_platform.h"
#include "host/message_box.h"
#include "ui/dialog_look.h"
#include "ui/flag_dialog.h"
#include "ui/row_tab_widget.h"
#include "ui/tuning_dialog.h"

namespace hv::ui {
namespace {

// Holds the one QApplication that widgets need, from before the first test until after the last.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Without a chosen platform plugin the tests draw off screen, so they need no display. A
        // value already in the environment is respected.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // and not locals of SetUp.
        static int argc = 1;
        static char name[] = "ui_dialogs_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};
// The variable exists only so that its initialiser registers the environment before main runs.
// GoogleTest takes ownership of the object and deletes it.
[[maybe_unused]] ::testing::Environment* const kQt =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Gives each test its own fake platform, session and list of played cues. The dialogs are made in
// the test bodies, so they are destroyed before the session they work on.
class DialogTest : public ::testing::Test {
protected:
    test::FakePlatform platform;
    // Must follow platform, since the session is built from it and members are initialised in the
    // order of declaration.
    Session session{platform};
    std::vector<std::string> cues;
    // Stores each cue as a string instead of playing it, so tests can compare the names and their
    // order.
    DialogCue recordCue = [this](const char* cue) { cues.emplace_back(cue); };

    template <typename W>
    static W* child(QWidget* dialog, const char* name) {
        // A widget that is not found is reported by name, but the null pointer is still returned
        // and the test goes on. Callers use the result directly and so rely on the widget being
        // there.
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The label whose buddy the box is, if any.
    static QLabel* labelOf(QWidget* box) {
        // Searches below the box's own parent, so for a box on a tab page only labels of that page
        // are considered.
        for (QLabel* l : box->parentWidget()->findChildren<QLabel*>())
            if (l->buddy() == box) return l;
        return nullptr;
    }
    static QLabel* labelWithText(QWidget* dialog, const QString& text) {
        for (QLabel* l : dialog->findChildren<QLabel*>())
            if (l->text() == text) return l;
        return nullptr;
    }
    static void show(QWidget* dialog) {
        dialog->show();
        // Clicks, focus and visibility depend on a window that is really up, so this waits until
        // it is exposed. The assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    // A click on the box's indicator, where a user aims.
    static void click(QCheckBox* box) {
        // A check box on a page that is not current is invisible, so a test must change to its
        // page before clicking.
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Goes through a real mouse click, so it counts as the user's page change and plays the cue,
    // while setCurrentIndex stands for a change by the program.
    static void clickTab(RowTabWidget* tabs, int index) {
        QTest::mouseClick(tabs->tabStrip(), Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // The widgets that Tab visits from the first one, in order, as far as they belong to
    // `within` (all of them when null).
    static QStringList focusOrder(QWidget* first, QWidget* within = nullptr) {
        QStringList names;
        // The focus chain is a ring through the widgets of the window, so walking from the first
        // one leads back to it and ends the loop.
        QWidget* w = first;
        do {
            // The chain also holds widgets of hidden pages, disabled boxes and plain labels, and
            // Tab skips them. The policy is tested by its bit because StrongFocus and WheelFocus
            // include TabFocus.
            const bool takesTab =
                (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
            if (takesTab && (!within || within->isAncestorOf(w))) names << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first);
        return names;
    }
};

// Nothing on a page overlaps or is cut: every check box and label has the room its text
// needs, and no two of a page's widgets share pixels.
void ExpectFlagPagesFit(FlagDialog& dialog) {
    // Each page is made current before it is measured, and the last page stays current afterwards.
    for (int p = 0; p < dialog.tabs()->count(); ++p) {
        dialog.tabs()->setCurrentIndex(p);
        QWidget* page = dialog.tabs()->widget(p);
        // Only direct children are compared: a widget nested in another lies within its parent and
        // would be reported as an overlap.
        const QList<QWidget*> widgets = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : widgets) {
            const auto* label = qobject_cast<QLabel*>(w);
            // Labels without an object name are reported by their text, and anything else without
            // a name as a line.
            const std::string name = !w->objectName().isEmpty() ? w->objectName().toStdString()
                                     : label                    ? label->text().toStdString()
                                                                : std::string("line");
            EXPECT_TRUE(page->rect().contains(w->geometry())) << "page " << p << ": " << name;
            if (qobject_cast<QCheckBox*>(w) || label) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << name;
            }
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                EXPECT_GE(edit->height(), edit->minimumSizeHint().height()) << name;
            }
            for (QWidget* other : widgets) {
                // Widgets that merely touch have an empty intersection and pass. An overlapping
                // pair is reported twice, once from each side.
                if (other != w && !(w->geometry() & other->geometry()).isEmpty()) {
                    ADD_FAILURE() << "page " << p << ": " << name << " overlaps "
                                  << other->objectName().toStdString();
                }
            }
        }
    }
    // The Close button and the tab control stand apart, inside the dialog, and the tab
    // captions fit their tabs.
    const QRect close = dialog.closeButton()->geometry();
    const QRect tabs = dialog.tabs()->geometry();
    EXPECT_TRUE(dialog.rect().contains(close));
    EXPECT_TRUE(dialog.rect().contains(tabs));
    // The button must end above the tab control; since bottom() is the last row inside a
    // rectangle, directly adjoining ones still pass.
    EXPECT_LT(close.bottom(), tabs.top());
    EXPECT_GE(close.width(), dialog.closeButton()->sizeHint().width());
    // The captions are measured with the tab strip's own font, which is italic and underlined, not
    // with the dialog's.
    const QFontMetrics tabFont(dialog.tabs()->tabStrip()->font());
    for (int p = 0; p < dialog.tabs()->count(); ++p)
        EXPECT_GT(dialog.tabs()->tabRect(p).width(),
                  tabFont.horizontalAdvance(dialog.tabs()->tabText(p)));
}

// --- the flag dialog ------------------------------------------------------------------------

TEST_F(DialogTest, FlagDialogHasEveryBoxWithItsNameTooltipAndText) {
    FlagDialog dialog(session, recordCue);
    EXPECT_EQ(dialog.objectName(), "Form1");
    EXPECT_EQ(dialog.windowTitle(), "Weapons Flags/Item Flags");
    // The expected values come from the same tables that describe the fields, so a new entry is
    // covered without a change here. The assertion on the pointer stops the test before a missing
    // box is used.
    for (const FieldSpec& spec : FlagDialogFields()) {
        const auto* box = dialog.findChild<QLineEdit*>(ToQString(spec.control));
        ASSERT_NE(box, nullptr) << spec.control;
        EXPECT_EQ(box->toolTip(), ToQString(spec.tooltip)) << spec.control;
        EXPECT_EQ(box->text(), ToQString(spec.initialText)) << spec.control;
        EXPECT_EQ(box->isEnabled(), spec.enabled) << spec.control;
    }
    for (const FlagGroupSpec& group : FlagGroups()) {
        for (const FlagMemberSpec& member : group.members) {
            const auto* check = dialog.findChild<QCheckBox*>(ToQString(member.checkBox));
            ASSERT_NE(check, nullptr) << member.checkBox;
            EXPECT_EQ(check->text(), ToQString(member.caption));
            EXPECT_EQ(check->isChecked(), member.checkedAtStart) << member.checkBox;
        }
    }
    // These two starting totals are written out as numbers, so a change in the tables shows up
    // here. Later tests build on them, for example 80 + 1 = 81 after one more flag.
    EXPECT_EQ(child<QLineEdit>(&dialog, "DMFLAGT")->text(), "80");
    EXPECT_EQ(child<QLineEdit>(&dialog, "BOTT")->text(), "31");
}

// Totals are told apart by their background colour, and each box is tied to its caption through
// the label's buddy, not by position.
TEST_F(DialogTest, TotalsAreLightYellowWithTheirLabels) {
    FlagDialog dialog(session, recordCue);
    const struct {
        const char* total;
        const char* label;
    } totals[] = {{"WBT", "Total"},  {"ABT", "Total"},  {"WIBT", "Total"},
                  {"WSWT", "Total"}, {"WSIT", "Total"}, {"DMFLAGT", "Total DM Flags"},
                  {"BOTT", "Total"}, {"TRB", "Total"}};
    for (const auto& t : totals) {
        auto* box = child<QLineEdit>(&dialog, t.total);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 192)) << t.total;
        QLabel* label = labelOf(box);
        ASSERT_NE(label, nullptr) << t.total;
        EXPECT_EQ(label->text(), t.label);
    }
    for (const FieldSpec& spec : StartingAmmoFields()) {
        // The temporary string supplies the terminated text that child() needs, and it lives until
        // the end of this statement.
        auto* box = child<QLineEdit>(&dialog, std::string(spec.control).c_str());
        // The starting ammo boxes are typed into, so they keep the normal background of the
        // application palette.
        EXPECT_EQ(box->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
        QLabel* label = labelOf(box);
        ASSERT_NE(label, nullptr) << spec.control;
        EXPECT_EQ(label->text(), ToQString(spec.label));
    }
}

// The headings do not share one style: "Starting Weapons" alone is not italic, and only the last
// two are bold. Each row therefore states all three properties.
TEST_F(DialogTest, FlagHeadingsCarryTheirStyles) {
    FlagDialog dialog(session, recordCue);
    const struct {
        const char* text;
        bool bold, italic, underline;
    } headings[] = {
        {"Weapons Bans", false, true, true},      {"Ammo Bans", false, true, true},
        {"Starting Weapons", false, false, true}, {"Starting Ammo", false, true, true},
        {"Bot Detection", true, true, true},      {"Rune Bans", true, true, true},
    };
    for (const auto& h : headings) {
        QLabel* label = labelWithText(&dialog, h.text);
        ASSERT_NE(label, nullptr) << h.text;
        EXPECT_EQ(label->font().bold(), h.bold) << h.text;
        EXPECT_EQ(label->font().italic(), h.italic) << h.text;
        EXPECT_EQ(label->font().underline(), h.underline) << h.text;
    }
    const QFont tabs = dialog.tabs()->tabStrip()->font();
    EXPECT_TRUE(tabs.italic() && tabs.underline());
    // The lines between the groups of the three shared pages.
    for (int p : {0, 2, 5}) {
        // Pages 0, 2 and 5 hold two groups each, so exactly one rule is expected on each.
        EXPECT_EQ(dialog.tabs()->widget(p)->findChildren<Rule*>().size(), 1) << "page " << p;
    }
}

TEST_F(DialogTest, PagesComeInOrderAndTheFirstShownIsItemBans) {
    FlagDialog dialog(session, recordCue);
    RowTabWidget* tabs = child<RowTabWidget>(&dialog, "SSTab1");
    ASSERT_EQ(tabs->count(), 6);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(tabs->tabText(p), ToQString(kFlagPages[p]));
    show(&dialog);
    // Page 1 is in front from the start although page 0 comes first in the row.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Item Bans");
    EXPECT_TRUE(child<QCheckBox>(&dialog, "Check16")->isVisible());
    // Three tabs a row: the fourth tab begins the second row.
    EXPECT_EQ(tabs->tabRect(3).left(), tabs->tabRect(0).left());
    // With three tabs to a row, tab 3 stands at the same left edge as tab 0 but lower.
    EXPECT_GT(tabs->tabRect(3).top(), tabs->tabRect(0).top());
    // Making and showing the dialog is no page change by the user, so no cue may be heard.
    EXPECT_TRUE(cues.empty());
}

TEST_F(DialogTest, ClickingCheckBoxesShowsMemberBoxesAndTotals) {
    // The rows run in one dialog and build on each other, so their order matters for the totals.
    FlagDialog dialog(session, recordCue);
    show(&dialog);
    auto* tabs = dialog.tabs();
    // Given/when/then as rows: page, check box, then the member box and the total shown.
    const struct {
        int page;
        const char* check;
        const char* member;
        const char* memberText;
        const char* total;
        const char* totalText;
    } rows[] = {
        {1, "Check16", "WIB8", "64", "WIBT", "64"},       // Quad
        {4, "Check47", "DMFLAG1", "1", "DMFLAGT", "81"},  // No Health
        {4, "Check63", "DMFLAG17", "131072", "DMFLAGT", "131153"},
        {5, "Check66", "BOT2", "0", "BOTT", "29"},  // Kick Bot unchecked
        {0, "Check7", "WB7", "256", "WBT", "256"},  // BFG banned
        {2, "Check29", "WSW2", "2", "WSWT", "2"},   // Super Shotgun to start with
        {3, "Check45", "WSI13", "4", "WSIT", "4"},  // Jacket Armor to start with
    };
    // The total for page 4 goes from 80 to 81 with the first flag and to 81 + 131072 = 131153 with
    // the second. Check66 starts ticked, so clicking it clears its member box and takes 2 from 31,
    // leaving 29.
    for (const auto& row : rows) {
        clickTab(tabs, row.page);
        click(child<QCheckBox>(&dialog, row.check));
        EXPECT_EQ(child<QLineEdit>(&dialog, row.member)->text(), row.memberText) << row.check;
        EXPECT_EQ(child<QLineEdit>(&dialog, row.total)->text(), row.totalText) << row.check;
    }
    // A click shows the model's state both ways: a second click takes it back.
    clickTab(tabs, 1);
    click(child<QCheckBox>(&dialog, "Check16"));
    EXPECT_FALSE(child<QCheckBox>(&dialog, "Check16")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&dialog, "WIBT")->text(), "0");
    // The session is asked as well as the widget, so the two cannot drift apart unnoticed.
    EXPECT_EQ(session.CheckState(session.FindCheckBox("Check16")), Unchecked);
}

TEST_F(DialogTest, TypedAmmoBanCountsAtTheNextClick) {
    FlagDialog dialog(session, recordCue);
    show(&dialog);
    clickTab(dialog.tabs(), 0);
    // The old text is selected first so that the typed digit replaces it and is not added to it.
    auto* ab1 = child<QLineEdit>(&dialog, "AB1");
    ab1->selectAll();
    QTest::keyClicks(ab1, "5");
    // The typed text reaches the session with the key press; only the total waits.
    EXPECT_EQ(session.Text(WindowId::Form1, "AB1"), "5");
    EXPECT_EQ(child<QLineEdit>(&dialog, "ABT")->text(), "0");  // typing alone counts nothing
    // Enter in a dialog can press a default button, and here it must not press Close.
    QTest::keyClick(ab1, Qt::Key_Return);  // Enter is no Close
    EXPECT_TRUE(dialog.isVisible());
    click(child<QCheckBox>(&dialog, "Check80"));  // Shells
    EXPECT_EQ(child<QLineEdit>(&dialog, "AB2")->text(), "2");
    // The click adds everything up again: the typed 5 and the 2 for shells make 7.
    EXPECT_EQ(child<QLineEdit>(&dialog, "ABT")->text(), "7");
}

TEST_F(DialogTest, TheReadersTicksShowOnScreen) {
    FlagDialog dialog(session, recordCue);
    // The change comes from the session and not from a click, and the dialog has not been shown
    // yet; its widgets must follow all the same.
    session.SetCheckState(session.FindMemberTag("df_fixed_fov"), Checked);
    EXPECT_TRUE(child<QCheckBox>(&dialog, "Check62")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&dialog, "DMFLAG16")->text(), "32768");
    // The 32768 of this flag is added to the starting total of 80.
    EXPECT_EQ(child<QLineEdit>(&dialog, "DMFLAGT")->text(), "32848");
}

TEST_F(DialogTest, FlagCloseHidesAndThePageAndValuesStay) {
    FlagDialog dialog(session, recordCue);
    show(&dialog);
    clickTab(dialog.tabs(), 4);
    EXPECT_EQ(session.FlagDialogPage(), 4);
    // One change of page gives one cue. The tick below adds none, as the list after Close shows.
    EXPECT_EQ(cues, std::vector<std::string>{"tab.wav"});
    click(child<QCheckBox>(&dialog, "Check47"));

    QTest::mouseClick(child<QPushButton>(&dialog, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(cues, (std::vector<std::string>{"tab.wav", "button.wav"}));

    // Showing the dialog again must not go back to page 1 or lose the tick and its total.
    show(&dialog);
    EXPECT_EQ(dialog.tabs()->currentIndex(), 4);
    EXPECT_TRUE(child<QCheckBox>(&dialog, "Check47")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&dialog, "DMFLAGT")->text(), "81");

    // The title bar's close box hides it too, silently, and keeps everything.
    QPointer<FlagDialog> alive(&dialog);
    // close() takes the same way as the title bar. It returns true when the window accepted the
    // request, and the object must live on, since the dialog is shown again later.
    EXPECT_TRUE(dialog.close());
    EXPECT_TRUE(alive);
    EXPECT_FALSE(dialog.isVisible());
    // Still the two cues from before: only the Close button plays one.
    EXPECT_EQ(cues.size(), 2u);
    EXPECT_EQ(session.Text(WindowId::Form1, "DMFLAGT"), "81");
}

TEST_F(DialogTest, FlagDialogShownModallyReturnsWhenClosed) {
    FlagDialog dialog(session, recordCue);
    // exec() blocks until the dialog closes, so the checks and the click are queued beforehand and
    // run inside its event loop. Without them the test would never return.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        dialog.closeButton()->click();
    });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(cues, std::vector<std::string>{"button.wav"});
}

TEST_F(DialogTest, OnlyTheUsersPageChangePlaysTheTabCue) {
    FlagDialog dialog(session, recordCue);
    show(&dialog);
    // Goes through the session, so the tab control must follow without taking the change for one
    // made by the user.
    session.SetFlagDialogPage(3);  // the program's own change
    EXPECT_EQ(dialog.tabs()->currentIndex(), 3);
    EXPECT_TRUE(cues.empty());
    clickTab(dialog.tabs(), 3);  // already current: no change
    EXPECT_TRUE(cues.empty());
    // The arrow key acts on the tab strip only while it has the focus. It moves from page 3 to
    // page 4.
    dialog.tabs()->tabStrip()->setFocus();
    QTest::keyClick(dialog.tabs()->tabStrip(), Qt::Key_Right);
    EXPECT_EQ(session.FlagDialogPage(), 4);
    // Ctrl+Tab is sent to a check box on the page, not to the tab strip, and must still turn to
    // page 5. With the arrow key before it that makes two cues.
    QTest::keyClick(child<QCheckBox>(&dialog, "Check47"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(session.FlagDialogPage(), 5);
    EXPECT_EQ(cues, (std::vector<std::string>{"tab.wav", "tab.wav"}));
}

TEST_F(DialogTest, FocusVisitsEachPageInItsOrder) {
    FlagDialog dialog(session, recordCue);
    show(&dialog);
    // One list for each page in tab order. Boxes that take no focus, such as the disabled member
    // boxes, are missing on purpose, and the numbers in the names do not follow the order on
    // screen.
    const QStringList expected[] = {
        {"Check6", "Check3",  "Check5",  "Check4",  "Check1",  "Check2",  "Check8",  "Check9",
         "Check7", "Check79", "Check80", "Check81", "Check82", "Check83", "Check84", "AB1",
         "AB2",    "AB3",     "AB4",     "AB5",     "AB6",     "ABT"},
        {"Check10", "Check11", "Check12", "Check13", "Check14", "Check15", "Check16", "Check17",
         "Check18", "Check19", "Check20", "Check21", "Check22", "Check23"},
        {"SAS", "SAB", "SAG", "SAR", "SASL", "SAC", "Check24", "Check29", "Check28", "Check27",
         "Check26", "Check25", "Check31", "Check30", "Check32"},
        {"Check33", "Check34", "Check45", "Check35", "Check36", "Check37", "Check38", "Check39",
         "Check40", "Check41", "Check42", "Check43", "Check44", "Check46"},
        {"Check47", "Check48", "Check49", "Check50", "Check51", "Check52", "Check53", "Check54",
         "Check55", "Check56", "Check57", "Check58", "Check59", "Check60", "Check61", "Check62",
         "Check63", "Check64", "Check70"},
        {"Check65", "Check66", "Check67", "Check68", "Check69", "Check71", "Check72", "Check73",
         "Check74", "Check75", "Check76", "Check77", "Check78", "RNS",     "RNR",     "RNH",
         "RNG",     "RNJ",     "RNL",     "RNI",     "RNV",     "Check85", "RND"},
    };
    // The current page decides which boxes are visible and so which names the walk returns.
    for (int p = 0; p < 6; ++p) {
        dialog.tabs()->setCurrentIndex(p);
        const QStringList order = focusOrder(dialog.closeButton());
        // Guards the two fixed places read below. Each walk starts at the Close button, then comes
        // the tab strip, then the page.
        ASSERT_GE(order.size(), 2);
        EXPECT_EQ(order[0], "Command1");
        EXPECT_EQ(order[1], dialog.tabs()->tabStrip()->objectName());
        EXPECT_EQ(order.mid(2), expected[p]) << "page " << p;
    }
}

TEST_F(DialogTest, FlagPagesFitTheirFonts) {
    FlagDialog dialog(session, recordCue);
    // Measured only once shown, when the layout has its final sizes.
    show(&dialog);
    ExpectFlagPagesFit(dialog);
}

TEST_F(DialogTest, DisabledFlagBoxesTakeNoFocus) {
    FlagDialog dialog(session, recordCue);
    show(&dialog);
    dialog.tabs()->setCurrentIndex(4);
    // The member box only displays the value of its check box. Neither a click nor a key sent
    // straight to it may change the 0.
    auto* member = child<QLineEdit>(&dialog, "DMFLAG1");
    QTest::mouseClick(member, Qt::LeftButton);
    EXPECT_FALSE(member->hasFocus());
    QTest::keyClicks(member, "9");
    EXPECT_EQ(member->text(), "0");
}

// --- the weapon tuning dialog ---------------------------------------------------------------

TEST_F(DialogTest, TuningDialogHasEveryBoxWithItsNameTooltipAndText) {
    // Checks the form against its field table, as for the flag dialog, but here each box must be
    // enabled and have a label.
    TuningDialog dialog(session, recordCue);
    EXPECT_EQ(dialog.objectName(), "Form2");
    EXPECT_EQ(dialog.windowTitle(),
              "Location Damage / Weapons Firing Rates / Weapons Damage / Weapon Kickback");
    for (const FieldSpec& spec : TuningDialogFields()) {
        const auto* box = dialog.findChild<QLineEdit*>(ToQString(spec.control));
        ASSERT_NE(box, nullptr) << spec.control;
        EXPECT_EQ(box->toolTip(), ToQString(spec.tooltip)) << spec.control;
        EXPECT_EQ(box->text(), ToQString(spec.initialText)) << spec.control;
        EXPECT_TRUE(box->isEnabled()) << spec.control;
        ASSERT_NE(box->parentWidget(), nullptr);
        // Several labels share the parent, so one match is enough: the label must name this box as
        // its buddy and also carry the text from the table.
        bool labelled = false;
        for (QLabel* l : box->parentWidget()->findChildren<QLabel*>())
            labelled |= l->buddy() == box && l->text() == ToQString(spec.label);
        EXPECT_TRUE(labelled) << spec.control;
    }
    // A value written out as a number, so the test does not rest on the table alone.
    EXPECT_EQ(child<QLineEdit>(&dialog, "FSSWT")->text(), "17");
}

TEST_F(DialogTest, TuningHeadingsAndRules) {
    TuningDialog dialog(session, recordCue);
    for (const char* text :
         {"Location Damage", "Weapon Firing Rates", "Weapons Damage", "Weapon Kickback"}) {
        QLabel* heading = labelWithText(&dialog, text);
        ASSERT_NE(heading, nullptr) << text;
        EXPECT_TRUE(heading->font().bold() && heading->font().underline()) << text;
    }
    // Two vertical rules and two across, all dark blue.
    const QList<Rule*> rules = dialog.findChildren<Rule*>();
    // The comparison counts as 0 or 1, so this adds up the horizontal rules. Four in all with two
    // across leaves two upright.
    int across = 0;
    for (Rule* rule : rules) {
        EXPECT_EQ(rule->colour(), QColor(0, 0, 192));
        across += rule->orientation() == Qt::Horizontal;
    }
    EXPECT_EQ(rules.size(), 4);
    EXPECT_EQ(across, 2);
    // The kickback column has its own font, and so do the three rocket boxes.
    const QFont kick = child<QLineEdit>(&dialog, "FWK2")->font();
    // The box and its label are compared with each other, so the test does not depend on which
    // font family the system provides.
    EXPECT_EQ(labelOf(child<QLineEdit>(&dialog, "FWK2"))->font().family(), kick.family());
    // The two sizes differ by three quarters of a point. They are read as fractions because the
    // whole-number size would hide this.
    EXPECT_DOUBLE_EQ(child<QLineEdit>(&dialog, "RLS")->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(child<QLineEdit>(&dialog, "FWD1")->font().pointSizeF(), 7.5);
}

// A value that is refused is reported but not taken back: both the box and the session keep the 2,
// so the user can correct it.
TEST_F(DialogTest, TypingARefusedSwitchShowsOneMessageAndKeepsTheText) {
    TuningDialog dialog(session, recordCue);
    show(&dialog);
    auto* dl1 = child<QLineEdit>(&dialog, "DL1");
    dl1->selectAll();
    QTest::keyClicks(dl1, "2");
    // The fake platform records the message box and answers it at once, so typing is not held up
    // by a window. Exactly one message may come from one key.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Damage Location, Off or On");
    EXPECT_EQ(platform.messages[0].prompt, "Must be 0 or 1");
    EXPECT_EQ(platform.messages[0].style, 0);
    EXPECT_EQ(dl1->text(), "2");
    EXPECT_EQ(session.Text(WindowId::Form2, "DL1"), "2");
}

TEST_F(DialogTest, DisplayDamageTakesOneCharacter) {
    TuningDialog dialog(session, recordCue);
    show(&dialog);
    auto* fdd1 = child<QLineEdit>(&dialog, "FDD1");
    fdd1->selectAll();
    // The second key finds the box full and is dropped, so "10" leaves "1". Since that value is
    // accepted, no message appears.
    QTest::keyClicks(fdd1, "10");
    EXPECT_EQ(fdd1->text(), "1");
    EXPECT_EQ(session.Text(WindowId::Form2, "FDD1"), "1");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DialogTest, DisplayDamageShowsAWholeAssignedTextAndLimitsOnlyTyping) {
    // Assigned before the dialog is made (File > Open first) and while it is shown.
    session.Assign(WindowId::Form2, "FDD1", "0.25");
    {
        // The first dialog lives only in this block and is gone before the second one is made on
        // the same session.
        TuningDialog before(session, recordCue);
        show(&before);
        auto* fdd1 = child<QLineEdit>(&before, "FDD1");
        // The limit of one character must not cut a text that was assigned by the program: "0.25"
        // was already there when the dialog was made.
        EXPECT_EQ(fdd1->text(), "0.25");
        EXPECT_EQ(fdd1->cursorPosition(), 0);  // the narrow box shows the start
    }
    TuningDialog dialog(session, recordCue);
    show(&dialog);
    auto* fdd1 = child<QLineEdit>(&dialog, "FDD1");
    // This time the dialog is already on screen and must take over the new text in full.
    session.Assign(WindowId::Form2, "FDD1", "0.5");
    EXPECT_EQ(fdd1->text(), "0.5");
    EXPECT_EQ(fdd1->cursorPosition(), 0);
    // Typing cannot make it longer, and once shortened it takes one character again.
    fdd1->setFocus();
    // The cursor goes to the end without selecting anything, so the next key would add to the text
    // and not replace it.
    fdd1->end(false);
    QTest::keyClicks(fdd1, "7");
    // Three characters are already more than typing allows, so the 7 is ignored and the text stays
    // whole.
    EXPECT_EQ(fdd1->text(), "0.5");
    fdd1->selectAll();
    // Emptying the box first brings the typing limit back to one character, and "10" again leaves
    // "1".
    QTest::keyClick(fdd1, Qt::Key_Backspace);
    QTest::keyClicks(fdd1, "10");
    EXPECT_EQ(fdd1->text(), "1");
    EXPECT_EQ(session.Text(WindowId::Form2, "FDD1"), "1");
}

TEST_F(DialogTest, TuningFocusVisitsCloseThenTheBoxesInTableOrder) {
    TuningDialog dialog(session, recordCue);
    show(&dialog);
    // The Close button comes first although it is not in the field table; after it the table
    // itself sets the order.
    QStringList expected{"Command1"};
    for (const FieldSpec& spec : TuningDialogFields()) expected << ToQString(spec.control);
    EXPECT_EQ(focusOrder(dialog.closeButton()), expected);
}

TEST_F(DialogTest, TuningCloseHidesAndValuesStay) {
    TuningDialog dialog(session, recordCue);
    // Queued before exec() for the same reason as in the flag dialog: the typing and the click
    // need its event loop to be running.
    QTimer::singleShot(0, &dialog, [&] {
        auto* fwd1 = child<QLineEdit>(&dialog, "FWD1");
        fwd1->selectAll();
        QTest::keyClicks(fwd1, "20");
        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(cues, std::vector<std::string>{"button.wav"});
    // The typed value is looked up in the session after the dialog is hidden, then in the box once
    // it is shown again.
    EXPECT_EQ(session.Text(WindowId::Form2, "FWD1"), "20");
    show(&dialog);
    EXPECT_EQ(child<QLineEdit>(&dialog, "FWD1")->text(), "20");
}

// Shared by the test with the normal font and the one with the widest font, so it sets lower
// bounds for the sizes and no exact values.
void ExpectTuningFits(TuningDialog& dialog) {
    EXPECT_GE(dialog.width(), 506);
    EXPECT_GE(dialog.height(), 282);
    // The whole caption fits its title bar, as far as the screen allows.
    EXPECT_GE(dialog.width(), std::min(host::TitleFitWidth(dialog.windowTitle()),
                                       dialog.screen()->availableSize().width()));
    // This dialog has no pages, so its direct children are the boxes, labels, rules and the button
    // themselves.
    const QList<QWidget*> widgets = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : widgets) {
        EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->objectName().toStdString();
        // Only labels and buttons are held to the width of their text. The entry boxes have widths
        // of their own, checked at the end.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
        }
        for (QWidget* other : widgets) {
            // The intersection is empty for widgets that only touch, so neighbours may stand edge
            // to edge.
            if (other != w && !(w->geometry() & other->geometry()).isEmpty())
                ADD_FAILURE() << w->objectName().toStdString() << " overlaps "
                              << other->objectName().toStdString();
        }
    }
    // Switches are narrow, the other boxes about twice as wide.
    const int narrow = dialog.findChild<QLineEdit*>("DL1")->width();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("FPEX")->width(), narrow);
    EXPECT_GE(dialog.findChild<QLineEdit*>("FWD1")->width(), 2 * narrow);
}

TEST_F(DialogTest, TuningBoxesFitAndDoNotOverlap) {
    TuningDialog dialog(session, recordCue);
    show(&dialog);
    ExpectTuningFits(dialog);
}

// Where Tahoma is missing the dialogs take the application's font family: with the widest
// family this system has, nothing is cut either.
TEST_F(DialogTest, BothDialogsFitTheWidestFontFamily) {
    // Stays empty when no family qualifies; the dialogs are then made with a font that names no
    // family.
    QString widest;
    int widestAdvance = 0;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        // Symbol fonts are left out, since their glyphs are not letters and their width says
        // nothing about captions.
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) continue;
        const int advance =
            QFontMetrics(QFont(family, 8)).horizontalAdvance("Notify Other Players");
        // The comparison is strict, so of two equally wide families the first one listed is kept.
        if (advance > widestAdvance) {
            widest = family;
            widestAdvance = advance;
        }
    }
    // The application font is shared by all tests in the program, so it is remembered here and put
    // back at the end.
    const QFont before = QApplication::font();
    // Set before the dialogs are made, so that they are laid out with the wide font from the
    // beginning.
    QApplication::setFont(QFont(widest, 11));
    {
        // The inner block destroys both dialogs before the old font returns, so they never have to
        // change fonts while alive.
        FlagDialog flags(session, recordCue);
        show(&flags);
        // Adds the name of the family to any failure below, as the widest one differs from system
        // to system.
        SCOPED_TRACE(widest.toStdString());
        ExpectFlagPagesFit(flags);
        EXPECT_GE(flags.width(), host::TitleFitWidth(flags.windowTitle()));
        TuningDialog tuning(session, recordCue);
        show(&tuning);
        ExpectTuningFits(tuning);
        // Pictures are saved only when the variable names a folder; the checks above do not depend
        // on it.
        const QString folder = qEnvironmentVariable("HV_UI_SHOTS");
        if (!folder.isEmpty()) {
            flags.tabs()->setCurrentIndex(5);
            flags.grab().save(QDir(folder).filePath(QStringLiteral("wide_form1_page5.png")));
            tuning.grab().save(QDir(folder).filePath(QStringLiteral("wide_form2.png")));
        }
    }
    QApplication::setFont(before);
}

// Every page renders; with HV_UI_SHOTS set to a folder, the pictures are kept there to look at.
TEST_F(DialogTest, DialogsRender) {
    // An unset variable gives an empty string, and then the test draws everything but writes no
    // file.
    const QString folder = qEnvironmentVariable("HV_UI_SHOTS");
    FlagDialog flags(session, recordCue);
    show(&flags);
    for (int p = 0; p < flags.tabs()->count(); ++p) {
        flags.tabs()->setCurrentIndex(p);
        // grab() draws the widget into a pixmap, so this also works with the off-screen platform.
        // A null pixmap means that nothing was drawn.
        const QPixmap shot = flags.grab();
        EXPECT_FALSE(shot.isNull());
        if (!folder.isEmpty())
            shot.save(QDir(folder).filePath(QStringLiteral("form1_page%1.png").arg(p)));
    }
    // An icon that could not be loaded is null, so this catches a missing picture.
    EXPECT_FALSE(flags.windowIcon().isNull());
    if (!folder.isEmpty())
        flags.windowIcon().pixmap(48).save(QDir(folder).filePath("form1_icon.png"));
    TuningDialog tuning(session, recordCue);
    show(&tuning);
    EXPECT_FALSE(tuning.windowIcon().isNull());
    if (!folder.isEmpty())
        tuning.windowIcon().pixmap(48).save(QDir(folder).filePath("form2_icon.png"));
    const QPixmap shot = tuning.grab();
    EXPECT_FALSE(shot.isNull());
    if (!folder.isEmpty()) shot.save(QDir(folder).filePath(QStringLiteral("form2.png")));
}

}  // namespace
}  // namespace hv::ui
