// The main window over a session with the fake platform: every row bound, typing and leaving
// reach the rules, the tab header, the folder pick, the menus and the splash window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <set>
#include <QScreen>

#include "core/app/startup.h"
#include "core/config_file/config_file.h"
#include "core/settings/main_window_table.h"
#include "fake_platform.h"
#include "ui/flag_dialog.h"
#include "ui/folder_pick.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "ui/tuning_dialog.h"

namespace hv::ui {
namespace {

// The length is passed along because a string_view need not end in a zero byte. The bytes are read
// as UTF-8.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Every test gets its own fixture, so messages, sounds and page changes never carry over from one
// test to the next. The platform is declared before the session because the session is built on it
// and must be destroyed first.
class MainWindowTest : public ::testing::Test {
protected:
    test::FakePlatform platform;
    Session session{platform, Installation{"secretword", "master.example 10.0.0.9", "", ""}};

    // The window lives in the test body and so dies before the session it was built over. Tests
    // that need a prepared session change it before this call.
    std::unique_ptr<MainWindow> makeWindow() { return std::make_unique<MainWindow>(session); }

    // The object name of a box is the control name in the field table. An unknown name gives null,
    // and most callers use the result unchecked; the first test proves that each row of the table
    // has its box.
    static QLineEdit* Box(QWidget& w, std::string_view control) {
        return w.findChild<QLineEdit*>(Q(control));
    }
    // Shows the window on a page with the focus in a box.
    static void FocusBox(MainWindow& w, QLineEdit* box) {
        // A failed ASSERT here returns from this helper only, and the calling test goes on. The
        // box must lie on the page in front, since a widget on a hidden page cannot take the
        // focus; callers choose the page first.
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // With this reason a line edit does not select its text, as it would on entry by Tab.
        // Tests that want to replace the text call selectAll themselves.
        box->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(box->hasFocus());
    }
};

TEST_F(MainWindowTest, EveryRowHasItsBoxWithTooltipInitialTextAndBuddyLabel) {
    auto w = makeWindow();
    const WindowModel& model = session.frmMain();
    // Fetched once for all rows: a label points to its box through its buddy, so the loop below
    // searches from the box back to the label.
    const auto labels = w->findChildren<QLabel*>();
    ASSERT_EQ(model.size(), 83);  // 82 settings and FFile
    for (int field = 0; field < model.size(); ++field) {
        const FieldSpec& spec = model.spec(field);
        SCOPED_TRACE(spec.control);
        QLineEdit* box = Box(*w, spec.control);
        // The lines below dereference the box, so a missing one has to end the test here.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->toolTip(), Q(spec.tooltip));
        EXPECT_EQ(box->text(), Q(model.text(field)));
        EXPECT_EQ(box->isEnabled(), model.state(field).enabled);
        EXPECT_EQ(box->echoMode(), spec.passwordEcho ? QLineEdit::Password : QLineEdit::Normal);
        const auto buddy = std::find_if(labels.begin(), labels.end(),
                                        [box](QLabel* l) { return l->buddy() == box; });
        ASSERT_NE(buddy, labels.end());
        EXPECT_EQ((*buddy)->text(), Q(spec.label));
        // The box lies on its page of the tab control, FFile above it.
        if (spec.page >= 0) {
            EXPECT_TRUE(w->tabs()->page(spec.page)->isAncestorOf(box));
        } else {
            EXPECT_FALSE(w->tabs()->isAncestorOf(box));
        }
    }
    // Both texts come from the Installation given to the session in the fixture. Echo mode changes
    // only what is drawn, so text() would return the plain value of a password box as well.
    EXPECT_EQ(Box(*w, "FRCON2")->text(), "secretword");
    EXPECT_EQ(Box(*w, "FMS3")->text(), "master.example 10.0.0.9");
}

TEST_F(MainWindowTest, CriticalFieldsAndAddressShowTheirColours) {
    auto w = makeWindow();
    const struct {
        const char* control;
        QColor colour;
    } cases[] = {{"QDIR", QColor(255, 255, 192)}, {"FGD", QColor(255, 255, 192)},
                 {"FFile", QColor(255, 255, 192)}, {"IP", QColor(224, 224, 224)},
                 {"FTL", QColor(255, 255, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // A palette keeps a colour for each state, and a disabled box is drawn from the Disabled
        // group. Both are checked, because a colour set in just one would change when the box is
        // enabled or disabled.
        EXPECT_EQ(Box(*w, c.control)->palette().color(QPalette::Disabled, QPalette::Base),
                  c.colour);
        EXPECT_EQ(Box(*w, c.control)->palette().color(QPalette::Active, QPalette::Base),
                  c.colour);
    }
}

TEST_F(MainWindowTest, TypingTenIntoASwitchGivesOneMessageAndAnEmptyBox) {
    auto w = makeWindow();
    // The window opens on page 2, so the first page has to come forward before FDM can take the
    // focus.
    session.ShowFirstTab();
    QLineEdit* fdm = Box(*w, "FDM");
    FocusBox(*w, fdm);
    // The first key replaces the selected text. "1" passes as a switch value, then "0" makes it
    // "10", which brings the message and empties the box. Exactly one message also shows that
    // emptying the box does not set off the check again.
    fdm->selectAll();
    QTest::keyClicks(fdm, "10");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "Must be 0 or 1");
    EXPECT_EQ(platform.messages[0].title, "DeathMatch, Off or On");
    EXPECT_EQ(fdm->text(), "");
    EXPECT_EQ(session.frmMain().text("FDM"), "");
}

TEST_F(MainWindowTest, LeavingAQuotedBoxByTabQuotesIt) {
    auto w = makeWindow();
    session.ShowFirstTab();
    QLineEdit* host = Box(*w, "FHOSTN");
    FocusBox(*w, host);
    // The box starts as hostname without quotes. Moving the focus on runs the leave rule, and its
    // result must arrive both in the box and in the session's model.
    QTest::keyClick(host, Qt::Key_Tab);
    EXPECT_FALSE(host->hasFocus());
    EXPECT_EQ(host->text(), "\"hostname\"");
    EXPECT_EQ(session.frmMain().text("FHOSTN"), "\"hostname\"");
}

TEST_F(MainWindowTest, AnotherWindowTakingTheFocusIsNoLeave) {
    auto w = makeWindow();
    session.ShowFirstTab();
    QLineEdit* host = Box(*w, "FHOSTN");
    FocusBox(*w, host);
    // As a message box does: another window becomes active.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Still without quotes. If losing the focus to another window counted as a leave, a message
    // box raised while the user is typing would run the leave rule in the middle of the edit.
    EXPECT_EQ(session.frmMain().text("FHOSTN"), "hostname");
}

TEST_F(MainWindowTest, APageTheProgramShowsIsNoLeave) {
    // Typed into a team name, then File > Save with no file: the first page comes to the front
    // and takes the focus away, but the user never left the box.
    auto w = makeWindow();
    // No page is chosen first, because the window opens on page 2, where this box lies.
    QLineEdit* name = Box(*w, "FTN1");
    FocusBox(*w, name);
    name->selectAll();
    QTest::keyClicks(name, "abc");
    w->findChild<QAction*>("mnuFileSave")->trigger();
    EXPECT_EQ(w->tabs()->currentIndex(), 0);
    EXPECT_FALSE(name->hasFocus());
    ASSERT_EQ(platform.messages.size(), 1u);  // the critical settings warning
    // Quotes here would mean that the program's own page change had run the leave rule.
    EXPECT_EQ(session.frmMain().text("FTN1"), "abc");
    EXPECT_EQ(name->text(), "abc");

    // The user's own page change is a leave.
    w->tabs()->selectByUser(2);
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(name, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(w->tabs()->currentIndex(), 3);
    EXPECT_EQ(session.frmMain().text("FTN1"), "\"abc\"");
}

TEST_F(MainWindowTest, CtrlTabAndCtrlPageKeysChangePagesFromAnyBox) {
    auto w = makeWindow();
    session.SetCurrentPage(0);
    QLineEdit* box = Box(*w, "FHOSTN");
    FocusBox(*w, box);
    // From page 0 the keys lead to 1, 2, 3, 0, 3, 2 and 1, so the round is tried past both ends.
    // Going back with Shift is sent both as Backtab and as Tab, since a platform may report either
    // key.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 3},
        {Qt::Key_Tab, Qt::ControlModifier, 0},  // round to the first
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
    };
    for (const auto& step : steps) {
        // The focus moves along with the page, so each key goes to whichever widget holds it now.
        // A page change that left no widget focused would stop the user's next key from working,
        // hence the ASSERT.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, step.key, step.modifiers);
        EXPECT_EQ(session.CurrentPage(), step.page) << step.key;
        EXPECT_EQ(w->tabs()->currentIndex(), step.page) << step.key;
    }
    // Each is the user's page change: the tab cue plays.
    EXPECT_EQ(platform.sounds.size(), std::size(steps));
    // Plain Page Down and Tab still do their own work.
    const int page = session.CurrentPage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(session.CurrentPage(), page);
}

TEST_F(MainWindowTest, ReturnPressesAFocusedPushButton) {
    auto w = makeWindow();
    w->show();
    for (const char* name : {"Command1", "Command2"}) {
        auto* button = w->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr);
        QSignalSpy clicked(button, &QPushButton::clicked);
        // The dialog it opens is modal: close it as soon as it shows.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
        });
        button->setFocus(Qt::TabFocusReason);
        // Qt lets Return press a button only if it is a default or auto-default one, and
        // auto-default is off by default outside a QDialog. In a main window this therefore has to
        // be arranged.
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicked.count(), 1) << name;
    }
}

TEST_F(MainWindowTest, ABoxTooNarrowForItsTextShowsItsStart) {
    auto w = makeWindow();
    session.SetCurrentPage(2);
    QLineEdit* teams = Box(*w, "FTEAMS");
    FocusBox(*w, teams);
    // A line edit scrolls to keep its cursor in view, and setting a text leaves the cursor at the
    // end. Position 0 is what makes a long text show its beginning.
    session.Assign(WindowId::frmMain, "FMM", "yes");  // assigned
    EXPECT_EQ(Box(*w, "FMM")->cursorPosition(), 0);
    teams->selectAll();
    QTest::keyClicks(teams, "yes");  // typed, then left
    // During typing the cursor stays behind the last character, here 3 after "yes". It goes back
    // to 0 only when the box is left, or the user could not go on typing.
    EXPECT_EQ(teams->cursorPosition(), 3);
    QTest::keyClick(teams, Qt::Key_Tab);
    EXPECT_EQ(teams->text(), "yes");
    EXPECT_EQ(teams->cursorPosition(), 0);
}

// At the default font and a larger one: the legends break between their items only, and the
// widest number leaves room inside its box.
TEST_F(MainWindowTest, LegendsAndNumbersReadWhole) {
    // The font belongs to the whole application, so it is kept here and put back at the end for
    // the tests that run later.
    const QFont original = QApplication::font();
    for (const qreal scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        QFont font = original;
        font.setPointSizeF(original.pointSizeF() * scale);
        // Set before the window is made, so that its widgets and their sizes are built from the
        // scaled font.
        QApplication::setFont(font);
        auto w = makeWindow();
        w->show();
        const struct {
            const char* name;
            QString separator;
            QString reads;
        } legends[] = {
            {"HookColorLegend", " ",
             "1=Red 2=Blue 3=Green 4=Yellow 5=Yellow/Strobe 7=Lt Blue 8=Orange"},
            {"VooshLegend", ", ",
             "1 - Blaster, 2 - Shotgun, 3 - Super Shotgun, 4 - Machine Gun, 5 - Chain Gun, "
             "6 - Grenade, 7 - Rocket, 8 - HyperBlaster, 9 Rail Gun"},
        };
        for (const auto& legend : legends) {
            auto* label = w->findChild<QLabel*>(legend.name);
            ASSERT_NE(label, nullptr) << legend.name;
            const QString text = label->text();
            QString shown = text;
            // The label holds its items together with no-break spaces (U+00A0) and word joiners
            // (U+2060). They are turned back into plain spaces and nothing, so that the text can
            // be compared as a reader sees it.
            shown.replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060));
            EXPECT_EQ(shown, legend.reads);
            // Where each item starts; every line the label can wrap into starts at one.
            std::set<int> starts{0};
            for (int at = text.indexOf(legend.separator); at >= 0;
                 at = text.indexOf(legend.separator, at + 1)) {
                starts.insert(at + static_cast<int>(legend.separator.size()));
            }
            const QFontMetrics fm(label->font());
            // The narrowest width is that of two long items side by side, so no single item is
            // forced apart for lack of room. The upper end stays below the full text, so each
            // width tried makes it wrap.
            for (int width = fm.horizontalAdvance("5=Yellow/Strobe, 3 - Super Shotgun");
                 width < fm.horizontalAdvance(text); width += 7) {
                QTextLayout layout(text, label->font());
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid();
                     line = layout.createLine()) {
                    // Setting the width decides where this line ends, and so where the next
                    // createLine begins. Once the text is used up, createLine returns an invalid
                    // line and the loop stops.
                    line.setLineWidth(width);
                    // A line starting anywhere else means that an item was split across two lines.
                    EXPECT_TRUE(starts.count(line.textStart()))
                        << legend.name << " breaks at " << line.textStart() << " for " << width;
                }
                layout.endLayout();
            }
        }
        QLineEdit* rate = Box(*w, "FRATE");
        rate->setText("10000");
        const int frame = rate->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // The space left once the frame on both sides, a further 4 pixels and the digits are taken
        // from the box's width. At least 3 pixels must remain at both font sizes.
        const int room =
            rate->width() - 2 * frame - 4 - rate->fontMetrics().horizontalAdvance("10000");
        EXPECT_GE(room, 3);
    }
    QApplication::setFont(original);
}

TEST_F(MainWindowTest, FocusMovesThroughAPageInTheTablesOrder) {
    auto w = makeWindow();
    session.SetCurrentPage(2);
    QLineEdit* first = Box(*w, "FTEAMS");
    FocusBox(*w, first);
    // The expected order is read from the field table instead of being written out, so the test
    // follows when rows are moved. It relies on FTEAMS being the first row of page 2.
    std::vector<std::string> order;
    for (const FieldSpec& spec : MainWindowFields()) {
        if (spec.page == 2) order.emplace_back(spec.control);
    }
    // Starts at 1 because the first box already has the focus. One Tab must lead to exactly the
    // next row, so any other widget that took the focus in between would shift all later
    // comparisons.
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), order[i]);
    }
}

TEST_F(MainWindowTest, TabHeaderFollowsTheSessionAndTheUsersChangePlaysTheTabCue) {
    auto w = makeWindow();
    PageTabs* tabs = w->tabs();
    ASSERT_EQ(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs->tab(i)->text(), Q(kMainPages[i]));
        EXPECT_TRUE(tabs->tab(i)->font().italic());
        EXPECT_TRUE(tabs->tab(i)->font().underline());
    }
    EXPECT_EQ(tabs->currentIndex(), 2);  // "Team Play" when the window is made
    // Positions are compared only after the window is shown, when its layout has placed the tabs.
    w->show();
    // Two rows of two.
    EXPECT_EQ(tabs->tab(0)->y(), tabs->tab(1)->y());
    EXPECT_EQ(tabs->tab(2)->y(), tabs->tab(3)->y());
    EXPECT_LT(tabs->tab(0)->y(), tabs->tab(2)->y());
    // A real click takes the user's path: the header tells the session, the session changes its
    // page, and the cue plays. ShowFirstTab at the end takes the other way, where the header
    // follows and the count of sounds stays at 1.
    QTest::mouseClick(tabs->tab(1), Qt::LeftButton);
    EXPECT_EQ(session.CurrentPage(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    ASSERT_EQ(platform.sounds.size(), 1u);
    EXPECT_EQ(platform.sounds[0], "C:\\QUAKE2\\tab.wav");
    // Clicking the current page is no change.
    QTest::mouseClick(tabs->tab(1), Qt::LeftButton);
    EXPECT_EQ(platform.sounds.size(), 1u);

    session.ShowFirstTab();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->tab(0)->isChecked());
    EXPECT_EQ(platform.sounds.size(), 1u);
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsNamesAndSeparatorsInOrder) {
    auto w = makeWindow();
    // Each menu is its caption with a list of object names and captions. An empty caption stands
    // for a separator, which has an object name too.
    const std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> expected = {
        {"&File",
         {{"mnuFileOpen", "&Open..."}, {"runquake2", "&Run this Server"}, {"mnuFileBar0", ""},
          {"mnuFileSave", "&Save"}, {"mnuFileSaveAs", "Save &As..."}, {"mnuFileBar1", ""},
          {"mnuFileExit", "E&xit"}}},
        {"&View",
         {{"Bot_Detected", "bot_detected.txt"}, {"textfilter", "textfilter.cfg"},
          {"help", "help.txt"}, {"ip_banned", "ip_banned.txt"}, {"maps_ctf", "maps_ctf.txt"},
          {"maps_dm", "maps_dm.txt"}, {"MOTD", "motd.txt"}, {"server", "server.txt"},
          {"user_v", "user_v.txt"}, {"user_m", "user_m.txt"}, {"user_o", "user_o.txt"},
          {"mnuHelpBar8", ""}, {"mnuViewWebBrowser", "&Web Site"}}},
        {"&Help",
         {{"mnuHelpContents", "&Contents"}, {"mnuHelpBar7", ""}, {"hvd", "Halvorin Docs"},
          {"mnuHelpBar0", ""}, {"bug", "&Report Bug"}, {"mnuHelpAbout", "&About "}}},
    };
    const auto menus = w->menuBar()->actions();
    // The sizes are asserted before the loops, because the expected lists and the actions are read
    // by the same index.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(menus[m]->text(), expected[m].first);
        const auto items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].second.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& [name, caption] = expected[m].second[static_cast<size_t>(i)];
            EXPECT_EQ(items[i]->objectName(), name);
            EXPECT_EQ(items[i]->isSeparator(), caption.isEmpty()) << name.toStdString();
            if (!caption.isEmpty()) {
                EXPECT_EQ(items[i]->text(), caption);
            }
            // No entry may carry a shortcut; the letters marked with & work only through the menu.
            EXPECT_TRUE(items[i]->shortcut().isEmpty());
        }
    }
}

TEST_F(MainWindowTest, FrameButtonsAndFileCaption) {
    auto w = makeWindow();
    auto* c1 = w->findChild<QPushButton*>("Command1");
    auto* c2 = w->findChild<QPushButton*>("Command2");
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(c1->text(), "Weapons / Items/ DM Flags /Bot/ Rune Flags");
    EXPECT_EQ(c2->text(), "Weapons Damage /  Kickback / Firing Rates");
    auto* caption = w->findChild<QLabel*>("Label1");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Current CFG File:");
    EXPECT_TRUE(caption->font().bold());
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(caption->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(w->windowTitle(), "Halvorin Launcher");
    EXPECT_EQ(w->findChild<QLabel*>("Panel1")->text(), "Status");
    EXPECT_FALSE(w->findChild<QLabel*>("Panel2")->text().isEmpty());
    EXPECT_FALSE(w->findChild<QLabel*>("Panel3")->text().isEmpty());
    // The two buttons stand left and right of the file box.
    w->show();
    QLineEdit* file = Box(*w, "FFile");
    EXPECT_LT(c1->geometry().right(), file->mapTo(w.get(), QPoint(0, 0)).x());
    // mapTo gives both positions in the window's coordinates, so they can be compared even if the
    // two widgets have different parents. The box's right edge is its own width mapped the same
    // way.
    EXPECT_GT(c2->mapTo(w.get(), QPoint(0, 0)).x(), file->mapTo(w.get(), QPoint(file->width(), 0)).x());
}

TEST_F(MainWindowTest, UseDefaultSwitchIsBoundBothWays) {
    auto w = makeWindow();
    auto* check = w->findChild<QCheckBox*>("ipCheck");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), "Use Default");
    EXPECT_EQ(check->toolTip(), "Checked uses Default IP address");
    EXPECT_FALSE(check->isChecked());
    // From the session to the box. The click below goes the other way, from the box to the
    // session, and also frees the IP field for typing.
    session.SetIpCheck(true);
    EXPECT_TRUE(check->isChecked());
    session.ShowFirstTab();
    w->show();
    check->click();  // the user turns it off
    EXPECT_FALSE(session.ipCheck());
    QLineEdit* ip = Box(*w, "IP");
    EXPECT_TRUE(ip->isEnabled());
    // The expected colour is worked out from the default palette, not written as numbers, because
    // it depends on the desktop's colours.
    EXPECT_EQ(ip->palette().color(QPalette::Active, QPalette::Base),
              BackgroundColour(Background::Window, QPalette()));
}

class FolderPickTest : public MainWindowTest {
protected:
    // The folders must exist on the fake platform before the session opens them, and the window is
    // made later, so its lists start from this pick. The drive is set before the path that lies on
    // it.
    void SetUp() override {
        platform.addDrive('d');
        platform.addFolder("C:\\QUAKE2");
        platform.addFolder("C:\\QUAKE2\\HALVORIN");
        platform.addFolder("C:\\QUAKE2\\HALVORIN\\cfg");
        platform.addFolder("C:\\QUAKE2\\baseq2");
        std::string error;
        ASSERT_TRUE(session.SetDrive("C:", error));
        ASSERT_TRUE(session.SetDirPath("C:\\QUAKE2", error));
    }
};

TEST_F(FolderPickTest, DirectoryListShowsTheOpenPathThenTheSubfolders) {
    auto w = makeWindow();
    auto* dir = w->findChild<DirectoryList*>("Dir2");
    auto* drive = w->findChild<DriveList*>("Drive2");
    ASSERT_NE(dir, nullptr);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->count(), 2);
    EXPECT_EQ(drive->currentText(), "c:");
    QStringList shown;
    for (int i = 0; i < dir->count(); ++i) shown << dir->item(i)->text();
    // First the path down to the open folder, one row for each level, then its subfolders. baseq2
    // stands before HALVORIN, so letter case is ignored in sorting; by character code the capital
    // H would come first.
    EXPECT_EQ(shown, (QStringList{"c:\\", "QUAKE2", "baseq2", "HALVORIN"}));
    EXPECT_EQ(dir->currentItem()->text(), "QUAKE2");

    // Enter on a subfolder opens it: the session's path and both folder fields follow.
    w->show();
    dir->setCurrentItem(dir->itemForPath("C:\\QUAKE2\\HALVORIN"));
    QTest::keyClick(dir, Qt::Key_Return);
    EXPECT_EQ(session.DirPath(), "C:\\QUAKE2\\HALVORIN");
    // The opened path is split between the two fields: QDIR gets the parent folder and FGD the
    // last part.
    EXPECT_EQ(Box(*w, "QDIR")->text(), "C:\\QUAKE2");
    EXPECT_EQ(Box(*w, "FGD")->text(), "HALVORIN");
    EXPECT_EQ(dir->currentItem()->text(), "HALVORIN");
    EXPECT_EQ(dir->count(), 4);  // c:\, QUAKE2, HALVORIN, cfg

    // A double-click on the root goes back up.
    QListWidgetItem* root = dir->item(0);
    // An item view receives its mouse events in the viewport, and visualItemRect uses the
    // viewport's coordinates, so the clicks are sent there.
    const QRect where = dir->visualItemRect(root);
    QTest::mouseClick(dir->viewport(), Qt::LeftButton, {}, where.center());
    EXPECT_EQ(session.DirPath(), "C:\\QUAKE2\\HALVORIN");  // one click only selects
    QTest::mouseDClick(dir->viewport(), Qt::LeftButton, {}, where.center());
    EXPECT_EQ(session.DirPath(), "C:\\");
}

TEST_F(FolderPickTest, AnUnreadableDriveKeepsThePickAndSaysWhy) {
    auto w = makeWindow();
    auto* drive = w->findChild<DriveList*>("Drive2");
    // The platform has only c: and d:, so this choice fails. The drive list must return to c:, or
    // it would show a drive other than the one the session's path is on.
    drive->choose("x:");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].style, msg::Critical);
    EXPECT_EQ(platform.messages[0].prompt, "The drive is not available.");
    EXPECT_EQ(drive->currentText(), "c:");
    EXPECT_EQ(session.DirPath(), "C:\\QUAKE2");

    drive->choose("d:");
    EXPECT_EQ(drive->currentText(), "d:");
    // A drive that can be read opens at its root.
    EXPECT_EQ(session.DirPath(), "D:\\");
}

TEST_F(FolderPickTest, AFolderThatIsGoneKeepsThePick) {
    auto w = makeWindow();
    auto* dir = w->findChild<DirectoryList*>("Dir2");
    // A row added by hand for a folder the platform does not know, as when a folder is deleted
    // after the list was filled. Giving the list as parent appends the item and makes the list its
    // owner.
    auto* gone = new QListWidgetItem("gone", dir);
    gone->setData(DirectoryList::PathRole, "C:\\QUAKE2\\gone");
    dir->open(gone);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].style, msg::Critical);
    EXPECT_EQ(session.DirPath(), "C:\\QUAKE2");
}

class SplashTest : public MainWindowTest {};

TEST_F(SplashTest, LoadHidesContinueShowsTheVersionAndTheTimersCycleTheBanners) {
    // The version is written in the default locale, so the test fixes one with a decimal point. It
    // holds for the whole process and is set back at the end.
    QLocale::setDefault(QLocale::c());
    SplashWindow splash(session);
    splash.load();
    // The splash is not on the screen yet, so isVisible would be false for every child.
    // isVisibleTo tells whether the button would show once the window does, and so whether it was
    // hidden on purpose.
    EXPECT_FALSE(splash.continueButton()->isVisibleTo(&splash));
    EXPECT_EQ(splash.findChild<QLabel*>("VERS")->text(), "3.11");
    EXPECT_EQ(splash.findChild<QLabel*>("Label5")->text(), "Halvorin Server Launcher");
    EXPECT_EQ(splash.size(), QSize(568, 428));
    EXPECT_FALSE(splash.mask().contains(QPoint(2, 2)));  // the oval leaves the corners out
    EXPECT_TRUE(splash.mask().contains(QPoint(284, 214)));
    // The start cue waits for the window's first frame on the screen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(platform.sounds.empty());
    splash.show();
    EXPECT_TRUE(splash.waitForFirstFrame());
    ASSERT_EQ(platform.sounds.size(), 1u);
    EXPECT_EQ(platform.sounds[0], "C:\\QUAKE2\\hv4a.wav");

    // One row for each tick and one column for each of the four images, which are numbered from 1.
    // The fourth is on in the first and third rows.
    const bool cycle[3][4] = {
        {true, false, false, true}, {false, true, false, false}, {false, false, true, true}};
    // The timer handlers are called directly, so nothing waits for real time. Six ticks are two
    // full rounds of three and bring BannerFrame back to 0; the seventh makes it 1.
    for (int tick = 0; tick < 6; ++tick) {
        splash.Timer1_Timer();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(splash.image(i + 1)->isVisibleTo(&splash), cycle[tick % 3][i])
                << "tick " << tick << " Image" << i + 1;
        }
    }
    EXPECT_EQ(session.BannerFrame, 0);
    splash.Timer1_Timer();
    EXPECT_EQ(session.BannerFrame, 1);

    splash.Timer3_Timer();
    EXPECT_TRUE(splash.continueButton()->isVisibleTo(&splash));
    QLocale::setDefault(QLocale::system());
}

TEST_F(SplashTest, VersionUsesTheUsersDecimalSeparator) {
    // A locale with a decimal comma, so the same version reads 3,11.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SplashWindow splash(session);
    splash.load();
    EXPECT_EQ(splash.findChild<QLabel*>("VERS")->text(), "3,11");
    QLocale::setDefault(QLocale::system());
}

TEST_F(SplashTest, ContinueHandsOverToTheFirstPageAndTheTimerToTheCurrentOne) {
    auto w = makeWindow();
    for (bool viaContinue : {true, false}) {
        SCOPED_TRACE(viaContinue);
        // Page 2 is set again in each round so that the two ways can be told apart: Continue goes
        // to page 0, while Timer2 leaves the page at 2.
        session.SetCurrentPage(2);
        auto* splash = new SplashWindow(session);
        QObject::connect(splash, &SplashWindow::handOver, w.get(), &MainWindow::showFromSplash);
        // Hidden first, so that only the handover can make the window visible.
        w->hide();
        splash->load();
        splash->show();
        if (viaContinue) {
            splash->Timer3_Timer();
            QTest::mouseClick(splash->continueButton(), Qt::LeftButton);
        } else {
            splash->Timer2_Timer();
        }
        EXPECT_FALSE(splash->isVisible());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(session.CurrentPage(), viaContinue ? 0 : 2);
        delete splash;
    }
}

TEST_F(SplashTest, AboutShowsTheSplashModallyOverTheMainWindowAndLoadsItAgain) {
    auto w = makeWindow();
    w->show();
    session.SetCurrentPage(3);
    // The frame is kept in the session, not in the window, so a new splash carries on from here.
    // One tick shows the third frame and wraps the count to 0.
    session.BannerFrame = 2;
    SplashWindow* seen = nullptr;
    bool continueHidden = false;
    // Queued before the menu handler is called, which returns only after the modal splash has
    // closed. Results are kept in locals and checked afterwards; by then seen is only compared
    // with null.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<SplashWindow*>(QApplication::activeModalWidget());
        if (!seen) return;
        continueHidden = !seen->continueButton()->isVisible();
        seen->Timer1_Timer();  // the cycle goes on where it stopped
        seen->Timer3_Timer();
        seen->continueButton()->click();
    });
    w->mnuHelpAbout_Click();
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(continueHidden);
    EXPECT_EQ(session.BannerFrame, 0);  // frame 3 was shown, then the cycle starts again
    EXPECT_EQ(session.CurrentPage(), 0);
    ASSERT_EQ(platform.sounds.size(), 1u);
    EXPECT_EQ(platform.sounds[0], "C:\\QUAKE2\\hv4a.wav");
}

class StartUpTest : public MainWindowTest {};

TEST_F(StartUpTest, LoadPicksTheModificationFolderWithoutAnyMessage) {
    platform.addDrive('e');
    // The file lies in lower-case folders, yet the fields below read e:\QUAKE2 and HALVORIN. The
    // search therefore ignores case, and the fields show the launcher's own spelling.
    platform.addFile("E:\\quake2\\halvorin\\server.cfg", "x");
    auto w = makeWindow();
    w->load();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(w->findChild<QCheckBox*>("ipCheck")->isChecked());
    EXPECT_FALSE(Box(*w, "IP")->isEnabled());
    EXPECT_EQ(w->findChild<DriveList*>("Drive2")->currentText(), "e:");
    EXPECT_EQ(Box(*w, "QDIR")->text(), "e:\\QUAKE2");
    EXPECT_EQ(Box(*w, "FGD")->text(), "HALVORIN");
    // QDIR starts in the critical colour (255, 255, 192) and turns white once the folder has been
    // found.
    EXPECT_EQ(Box(*w, "QDIR")->palette().color(QPalette::Disabled, QPalette::Base),
              QColor(255, 255, 255));
    EXPECT_EQ(Box(*w, "FFile")->text(), "NONE");
    auto* dir = w->findChild<DirectoryList*>("Dir2");
    ASSERT_NE(dir->currentItem(), nullptr);
    EXPECT_EQ(dir->currentItem()->data(DirectoryList::PathRole).toString(),
              "e:\\QUAKE2\\HALVORIN");
}

TEST_F(StartUpTest, LoadWithoutModificationFolderSaysSoAndFallsBackToDriveC) {
    // Drive C has a folder, but not the one looked for, so the search ends without a result.
    // Exactly one message is expected, and the window stays usable at the root of C.
    platform.addFolder("C:\\GAMES");
    std::string error;
    auto w = makeWindow();
    w->load();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, std::string(kNoHalvorinDirectoryTitle));
    EXPECT_EQ(w->findChild<DriveList*>("Drive2")->currentText(), "c:");
    EXPECT_EQ(Box(*w, "QDIR")->text(), "C:\\");
    EXPECT_EQ(w->findChild<DirectoryList*>("Dir2")->item(0)->text(), "c:\\");
    EXPECT_TRUE(w->findChild<QCheckBox*>("ipCheck")->isChecked());
}

// Closing the main window ends the program, so these tests replace that last step with a counter.
// The callback refers to the fixture, which outlives the window.
class FrameTest : public MainWindowTest {
protected:
    int ended = 0;
    std::unique_ptr<MainWindow> shownWindow() {
        auto w = makeWindow();
        w->setEndProgram([this] { ++ended; });
        // Without pacing the exit animation runs through without waiting between its steps.
        w->animation().setPaced(false);
        w->show();
        return w;
    }
};

TEST_F(FrameTest, ExitBeforeASaveAsksAndYesStaysInTheProgram) {
    auto w = shownWindow();
    // The answer is put in the queue before the action, because the question is asked and answered
    // inside trigger. Yes means the user wants to save first, so nothing is closed.
    platform.answers.push_back(msg::AnswerYes);
    w->findChild<QAction*>("mnuFileExit")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].style, msg::YesNoCriticalDefaultNo);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(FrameTest, ExitAnsweredNoAndTheCloseBoxRunTheAnimationToTheEnd) {
    for (bool viaMenu : {true, false}) {
        SCOPED_TRACE(viaMenu);
        ended = 0;
        // Both rounds share one fixture, so sounds, messages and the end counter are reset for
        // each.
        platform.sounds.clear();
        auto w = shownWindow();
        const QRect before = w->frameGeometry();
        platform.messages.clear();
        platform.answers.push_back(msg::AnswerNo);  // unsaved work: both ask first
        if (viaMenu) {
            w->findChild<QAction*>("mnuFileExit")->trigger();
        } else {
            w->close();
        }
        EXPECT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(w->animation().Ended());
        ASSERT_FALSE(platform.sounds.empty());
        EXPECT_EQ(platform.sounds[0], "C:\\QUAKE2\\hv4a.wav");
        // The window became the strip and fell below the screen.
        EXPECT_LT(w->width(), before.width());
        // With its top edge below the last row of the screen, no part of the window is still in
        // view.
        EXPECT_GT(w->frameGeometry().top(), w->screen()->geometry().bottom());
    }
}

TEST_F(FrameTest, ClosingWithUnsavedWorkAsksAndYesKeepsTheWindowOpen) {
    auto w = shownWindow();
    session.ConfigSaved = 1;  // as after a save; a key typed afterwards makes it unsaved
    // Keys are sent straight to the box, so it needs no focus. A single typed letter is enough to
    // mark the work as unsaved.
    QTest::keyClicks(Box(*w, "FTN1"), "x");
    EXPECT_EQ(session.ConfigSaved, 0);
    platform.answers.push_back(msg::AnswerYes);
    // close returns false when the window refuses the close event, which is what the answer Yes
    // must lead to.
    EXPECT_FALSE(w->close());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "You have not saved your work yet, would you like to save ?");
    EXPECT_EQ(platform.messages[0].style, msg::YesNoCriticalDefaultNo);
    EXPECT_EQ(platform.messages[0].title, "Exit without Save Warning ?");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ended, 0);

    // Saved work closes without a question.
    session.ConfigSaved = 1;
    platform.messages.clear();
    w->close();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ended, 1);
}

TEST_F(FrameTest, AnimationViewMovesTheWindowInTwips) {
    auto w = shownWindow();
    ExitAnimationView& view = w->animation();
    // The steps set reach the window at the next events, in one geometry.
    view.SetTop(3000);
    view.SetLeft(1500);
    view.ProcessEvents(0);
    EXPECT_EQ(w->frameGeometry().top(), 200);
    EXPECT_EQ(w->frameGeometry().left(), 100);
    EXPECT_EQ(view.framesSent(), 1);
    // Steps smaller than a pixel add up, and those that move no pixel are not sent.
    view.SetTop(view.Top() + 5);
    view.ProcessEvents(0);
    EXPECT_EQ(view.framesSent(), 1);
    view.SetTop(view.Top() + 5);
    EXPECT_DOUBLE_EQ(view.Top(), 3010);
    view.ProcessEvents(0);
    EXPECT_EQ(w->frameGeometry().top(), 201);
    EXPECT_EQ(view.framesSent(), 2);
    view.SetHeight(1500);
    view.ProcessEvents(0);
    EXPECT_EQ(w->frameGeometry().height(), 100);
    EXPECT_DOUBLE_EQ(view.Height(), 1500);
    EXPECT_EQ(view.framesSent(), 3);
    EXPECT_EQ(view.ScreenHeightTwips(), w->screen()->geometry().height() * 15.0);
}

TEST_F(FrameTest, ViewMenuOpensTheSideFileOfTheCurrentConfiguration) {
    platform.addFolder("C:\\QUAKE2");
    platform.addFolder("C:\\QUAKE2\\HALVORIN");
    platform.addFile("C:\\QUAKE2\\HALVORIN\\cfg\\motd.txt", "hello");
    auto w = shownWindow();
    std::string error;
    ASSERT_TRUE(session.SetDirPath("C:\\QUAKE2\\HALVORIN", error));
    // The current configuration file decides where the side file is looked for: in the cfg folder
    // beside it. Notepad is started in the folder above HALVORIN.
    session.Assign(WindowId::frmMain, "FFile", "C:\\QUAKE2\\HALVORIN\\server.cfg");
    w->findChild<QAction*>("MOTD")->trigger();
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].line.text(),
              "notepad.exe C:\\QUAKE2\\HALVORIN\\cfg\\motd.txt");
    EXPECT_EQ(platform.started[0].folder, "C:\\QUAKE2");
}

// Presses "Close" of the dialog that is shown modally once the event loop runs.
void CloseModalSoon() {
    // Call it before the line that opens the dialog, since that line does not return until the
    // dialog is closed. The button is searched from the modal window down, because the main window
    // has a Command1 of its own.
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* close = modal ? modal->findChild<QPushButton*>("Command1") : nullptr) {
            close->click();
        }
    });
}

TEST_F(FrameTest, DialogButtonsPlayTheirCuesAndShowTheSameDialogEachTime) {
    auto w = shownWindow();
    EXPECT_EQ(w->flagDialog(), nullptr);  // made on first use
    EXPECT_EQ(w->tuningDialog(), nullptr);
    // The second round opens dialogs that already exist and must play the same four sounds again,
    // eight in all.
    for (int round = 0; round < 2; ++round) {
        CloseModalSoon();
        w->findChild<QPushButton*>("Command1")->click();
        CloseModalSoon();
        w->findChild<QPushButton*>("Command2")->click();
    }
    ASSERT_NE(w->flagDialog(), nullptr);
    ASSERT_NE(w->tuningDialog(), nullptr);
    EXPECT_FALSE(w->flagDialog()->isVisible());
    EXPECT_FALSE(w->tuningDialog()->isVisible());
    // Each press: its cue, then the dialog's Close plays "button.wav".
    const std::vector<std::string> expected = {
        "C:\\QUAKE2\\rail.wav", "C:\\QUAKE2\\button.wav", "C:\\QUAKE2\\bfg.wav",
        "C:\\QUAKE2\\button.wav", "C:\\QUAKE2\\rail.wav", "C:\\QUAKE2\\button.wav",
        "C:\\QUAKE2\\bfg.wav", "C:\\QUAKE2\\button.wav"};
    EXPECT_EQ(platform.sounds, expected);
}

TEST_F(FrameTest, OpenThenSaveAsThroughTheFileDialogWritesTheSameFile) {
    // A file the writer made from settings other than the initial ones.
    std::string original;
    {
        test::FakePlatform other;
        Session source(other);
        source.Assign(WindowId::frmMain, "FHOSTN", "\"Frag Fest\"");
        source.Assign(WindowId::frmMain, "FPORT", "27920");
        source.Assign(WindowId::frmMain, "FTL", "\"beat\"");
        original = ConfigFileText(source);
    }
    platform.addFolder("C:\\SERVERS");
    platform.addFile("C:\\SERVERS\\fest.cfg", original);
    auto w = shownWindow();
    platform.dialogAnswers.push_back({false, "C:\\SERVERS\\fest.cfg"});
    w->findChild<QAction*>("mnuFileOpen")->trigger();
    // After opening, the fields hold the values read from the file, including the quotes around
    // the host name.
    EXPECT_EQ(Box(*w, "FFile")->text(), "C:\\SERVERS\\fest.cfg");
    EXPECT_EQ(Box(*w, "FPORT")->text(), "27920");
    EXPECT_EQ(Box(*w, "FHOSTN")->text(), "\"Frag Fest\"");

    platform.dialogAnswers.push_back({false, "C:\\SERVERS\\copy.cfg"});
    w->findChild<QAction*>("mnuFileSaveAs")->trigger();
    ASSERT_EQ(platform.dialogs.size(), 2u);
    // Open leaves the dialog its last name; Save As offers the current file's name.
    EXPECT_FALSE(platform.dialogs[0].setsFileName);
    EXPECT_TRUE(platform.dialogs[1].setsFileName);
    EXPECT_EQ(platform.dialogs[1].fileName, "fest.cfg");
    EXPECT_EQ(Box(*w, "FFile")->text(), "C:\\SERVERS\\copy.cfg");
    ASSERT_TRUE(platform.hasFile("C:\\SERVERS\\copy.cfg"));
    // Equal in every character: what was read and written again has lost or changed nothing,
    // including the settings that no check here names.
    EXPECT_EQ(platform.fileContent("C:\\SERVERS\\copy.cfg"), original);
    EXPECT_EQ(session.ConfigSaved, 1);
}

}  // namespace
}  // namespace hv::ui
