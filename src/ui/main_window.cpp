// The window's client area is 8640 x 6015 twips at 15 twips to the pixel; it grows where the
// fonts need more room.
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <optional>

#include "artwork.h"
#include "core/app/exit_animation.h"
#include "core/app/program_folder.h"
#include "core/app/server_launcher.h"
#include "core/config_file/config_file.h"
#include "core/app/frame.h"
#include "core/app/help_web.h"
#include "core/app/side_files.h"
#include "core/app/startup.h"
#include "core/settings/main_window_table.h"
#include "flag_dialog.h"
#include "pages.h"
#include "splash_window.h"
#include "tuning_dialog.h"

namespace hv::ui {
namespace {

// Converts twips to pixels, rounded to the nearest: 492 twips give (492 + 7) / 15 = 33 pixels and
// 2292 give 153. Meant for lengths of zero or more, as integer division cuts towards zero.
constexpr int Px(int twips) { return (twips + MainWindow::kTwipsPerPixel / 2) /
                                     MainWindow::kTwipsPerPixel; }

QStringList TahomaFamilies() {
    return {QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
            QStringLiteral("DejaVu Sans")};
}

// The window's font: Tahoma 8.25 pt, or the nearest sans-serif face the system has.
QFont WindowFont(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies(TahomaFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

// --- WrapButton ---

WrapButton::WrapButton(const QString& text, int width, QWidget* parent)
    : QPushButton(text, parent), m_width(width) {}

// Measures the wrapped caption. The 12 pixels taken off the width are the 6 that paintEvent()
// leaves free on each side, so both break the lines alike; the height of 1000 is just room to wrap
// in.
QRect WrapButton::textRect(int width) const {
    return fontMetrics().boundingRect(QRect(0, 0, width - 12, 1000),
                                      Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                      text());
}

QSize WrapButton::sizeHint() const {
    const QRect text = textRect(m_width);
    // The width is fixed and the height follows the caption: text 30 pixels high asks for 42, a
    // single line of 13 gets the minimum of 33.
    return QSize(m_width, std::max(text.height() + 12, Px(492)));
}

// The style would not wrap the label, so it draws the button with the text cleared and the caption
// is then drawn over it by hand.
void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    QRect area = rect().adjusted(6, 3, -6, -3);
    if (isDown()) area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                 style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

// --- MainWindow ---

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_binder(session) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Halvorin Launcher"));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont(8.25));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(Px(120), 0, Px(120), Px(60));
    layout->setSpacing(Px(90));
    layout->addWidget(buildHeader());

    m_tabs = new PageTabs(2, central);
    // The name has to be set before the first addPage(), which builds each tab's object name from
    // it.
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addPage(BuildQuakeIIPage(m_binder, m_tabs), QString::fromUtf8(kMainPages[0].data()));
    m_tabs->addPage(BuildHalvorinPage(m_binder, m_tabs), QString::fromUtf8(kMainPages[1].data()));
    m_tabs->addPage(BuildTeamPlayPage(m_binder, m_tabs), QString::fromUtf8(kMainPages[2].data()));
    m_tabs->addPage(BuildOtherPage(m_binder, m_tabs), QString::fromUtf8(kMainPages[3].data()));
    m_tabs->setCurrentIndex(m_session.CurrentPage());
    connect(m_tabs, &PageTabs::pageClicked, this, &MainWindow::userPickedPage);
    layout->addWidget(m_tabs, 1);
    setCentralWidget(central);

    buildMenus();
    buildStatusBar();
    m_animation = std::make_unique<ExitAnimationView>(*this);
    // From here on the session can call currentPageChanged(), which uses m_tabs, so this comes
    // after the pages are built.
    m_session.addObserver(this);
    // Return presses a focused push button, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
    // Key presses go to the focused child, not to the window, so the page keys are caught by a
    // filter on the whole application. eventFilter() picks out those of this window.
    qApp->installEventFilter(this);

    // The client area of the layout, or more where the fonts need it.
    const QSize client(Px(8640), Px(6015));
    // The client size is 576 x 401 pixels or more. The menu bar's height is added because the bar
    // takes its space from the window's own size.
    resize(client.expandedTo(minimumSizeHint()) + QSize(0, menuBar()->sizeHint().height()));
}

MainWindow::~MainWindow() { m_session.removeObserver(this); }

QWidget* MainWindow::buildHeader() {
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Px(240));
    grid->setVerticalSpacing(0);

    auto* command1 = new WrapButton(QStringLiteral("Weapons / Items/ DM Flags /Bot/ Rune Flags"),
                                    Px(2292), header);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setFont(WindowFont(7.5, true));
    connect(command1, &QPushButton::clicked, this, &MainWindow::Command1_Click);
    auto* command2 = new WrapButton(QStringLiteral("Weapons Damage /  Kickback / Firing Rates"),
                                    Px(2292), header);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setFont(WindowFont(7.5, true));
    connect(command2, &QPushButton::clicked, this, &MainWindow::Command2_Click);

    QLineEdit* file = m_binder.bindField(WindowId::frmMain, "FFile", header);
    file->setMinimumWidth(Px(3132));
    auto* caption = new QLabel(QStringLiteral("Current CFG File:"), header);
    caption->setObjectName(QStringLiteral("Label1"));
    caption->setBuddy(file);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setAutoFillBackground(true);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(palette);
    caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* middle = new QVBoxLayout;
    middle->setSpacing(1);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(caption, 0, Qt::AlignHCenter);
    middle->addWidget(file);
    middle->addStretch(1);

    grid->addWidget(command1, 0, 0, Qt::AlignBottom);
    grid->addLayout(middle, 0, 1);
    grid->addWidget(command2, 0, 2, Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    return header;
}

// Describes the menus as data, then makes the actions in one loop. Separators get object names
// just as commands do, and each menu shares its name with its menu action. A new command needs
// only a row with a caption, a name and a function to run.
void MainWindow::buildMenus() {
    struct Item {
        const char* caption;  // nullptr: a separator
        const char* name;
        std::function<void()> run;
    };
    // The returned function keeps only a view of the file name, so the characters behind it must
    // live as long as the menu.
    auto sideFile = [this](std::string_view file) {
        return [this, file] { SFiler(m_session, file); };
    };
    auto command = [this](void (*run)(Session&)) { return [this, run] { run(m_session); }; };
    // The View menu: one item per side file, then the home page.
    std::vector<Item> viewItems;
    for (const SideFileItem& file : kSideFiles) {
        viewItems.push_back({file.fileName.data(), file.control.data(), sideFile(file.fileName)});
    }
    viewItems.push_back({nullptr, "mnuHelpBar8", {}});
    viewItems.push_back({"&Web Site", "mnuViewWebBrowser", command(&mnuViewWebBrowser_Click)});
    const std::vector<std::pair<std::pair<const char*, const char*>, std::vector<Item>>> menus = {
        {{"&File", "mnuFile"},
         {{"&Open...", "mnuFileOpen", command(&mnuFileOpen_Click)},
          {"&Run this Server", "runquake2",
           [this] { runquake2_Click(m_session, &mnuFileSave_Click); }},
          {nullptr, "mnuFileBar0", {}},
          {"&Save", "mnuFileSave", command(&mnuFileSave_Click)},
          {"Save &As...", "mnuFileSaveAs", command(&mnuFileSaveAs_Click)},
          {nullptr, "mnuFileBar1", {}},
          {"E&xit", "mnuFileExit", [this] { mnuFileExit_Click(); }}}},
        {{"&View", "mnuView"}, viewItems},
        {{"&Help", "mnuHelp"},
         {{"&Contents", "mnuHelpContents", command(&mnuHelpContents_Click)},
          {nullptr, "mnuHelpBar7", {}},
          {"Halvorin Docs", "hvd", command(&hvd_Click)},
          {nullptr, "mnuHelpBar0", {}},
          {"&Report Bug", "bug", command(&bug_Click)},
          {"&About ", "mnuHelpAbout", [this] { mnuHelpAbout_Click(); }}}},
    };
    for (const auto& [title, items] : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title.first));
        menu->setObjectName(QString::fromUtf8(title.second));
        menu->menuAction()->setObjectName(QString::fromUtf8(title.second));
        for (const Item& item : items) {
            QAction* action = item.caption ? menu->addAction(QString::fromUtf8(item.caption))
                                           : menu->addSeparator();
            action->setObjectName(QString::fromUtf8(item.name));
            if (item.run) connect(action, &QAction::triggered, this, item.run);
        }
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    auto panel = [bar](const QString& text, const char* name) {
        auto* label = new QLabel(text, bar);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(Px(2540));
        label->setContentsMargins(3, 0, 3, 0);
        return label;
    };
    bar->addWidget(panel(QStringLiteral("Status"), "Panel1"), 1);
    m_date = panel(QString(), "Panel2");
    m_time = panel(QString(), "Panel3");
    bar->addPermanentWidget(m_date);
    bar->addPermanentWidget(m_time);
    // Single shot, because refreshClock() works out each wait anew and starts the timer again
    // itself.
    m_clock.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, &MainWindow::refreshClock);
    refreshClock();
}

void MainWindow::refreshClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_date->setText(locale.toString(now.date(), QLocale::ShortFormat));
    // The short time without its seconds: the panel changes once a minute.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Turns h:mm:ss AP into h:mm AP and HH.mm.ss into HH.mm; a format without seconds stays as it
    // is.
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    m_time->setText(locale.toString(now.time(), format));
    // Next at the turn of the minute, which also carries the date over midnight.
    const int intoMinute = now.time().second() * 1000 + now.time().msec();
    // At 56.5 seconds into the minute the wait is 60000 - 56500 + 20 = 3520 ms. The extra 20 ms
    // aim just past the turn, so that the new minute is read. If the timer fires early, the rest
    // of the minute is simply waited for again.
    m_clock.start(60000 - intoMinute + 20);
}

void MainWindow::load() { frmMain_Form_Load(m_session); }

void MainWindow::showFromSplash() {
    show();
    raise();
    activateWindow();
}

// Replaces the view made in the constructor, so a reference taken from animation() before this
// call is no longer valid.
void MainWindow::setEndProgram(std::function<void()> endProgram) {
    m_animation = std::make_unique<ExitAnimationView>(*this, std::move(endProgram));
}

void MainWindow::playCue(const char* cue) { PlayUiSound(m_session.platform(), cue); }

// Each dialog is made on the first press of its button and then only hidden and shown again;
// its values live in the session in any case. Modal, with no owner window.
void MainWindow::Command1_Click() {
    frmMain_Command1_Click(m_session);
    if (!m_flagDialog) {
        // The dialog gets no parent, so the unique_ptr alone owns it. The cue callback can hold
        // this because the dialog is a member and goes before the window does.
        m_flagDialog = std::make_unique<FlagDialog>(
            m_session, [this](const char* cue) { playCue(cue); });
    }
    m_flagDialog->exec();
}

void MainWindow::Command2_Click() {
    frmMain_Command2_Click(m_session);
    if (!m_tuningDialog) {
        m_tuningDialog = std::make_unique<TuningDialog>(
            m_session, [this](const char* cue) { playCue(cue); });
    }
    m_tuningDialog->exec();
}

void MainWindow::SSTab1_Click(int previousTab) { frmMain_SSTab1_Click(m_session, previousTab); }

void MainWindow::mnuHelpAbout_Click() {
    // frmSplash again, modal and owned by this window; its load runs in full.
    SplashWindow about(m_session, this);
    connect(&about, &SplashWindow::handOver, this, &MainWindow::showFromSplash);
    about.load();
    about.exec();
}

// The tab control has already switched when this runs; now the session follows. The old page is
// read first, because SetCurrentPage() replaces it, and goes to the click handler last: from page
// 0 to page 2, the session is set to 2 and then SSTab1_Click(0) runs. While the flag is set,
// currentPageChanged() takes the change for the user's own.
void MainWindow::userPickedPage(int page) {
    const int previous = m_session.CurrentPage();
    m_userPageChange = true;
    m_session.SetCurrentPage(page);
    m_userPageChange = false;
    SSTab1_Click(previous);
}

void MainWindow::currentPageChanged() {
    // A page the program shows moves the focus off the page before; the user left no box.
    std::optional<SettingBinder::ProgramFocusMove> programMove;
    // The optional keeps the focus guard alive to the end of the function, so it covers the page
    // switch below. For a user's click it stays empty, and the move counts as the user leaving the
    // box.
    if (!m_userPageChange) programMove.emplace(m_binder);
    // setCurrentIndex() does not emit pageClicked, so this does not lead back to userPickedPage().
    m_tabs->setCurrentIndex(m_session.CurrentPage());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees key presses from the whole program. A dialog is a window of its own, so the
    // keys typed there are not taken as page keys here.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const int step = PageKeyStep(*static_cast<QKeyEvent*>(event));
        if (step != 0) {
            // Adding the count keeps the left side of % from going negative. With four pages, a
            // step back from page 0 gives (0 - 1 + 4) % 4 = 3, and a step on from page 3 gives 8 %
            // 4 = 0.
            m_tabs->selectByUser((m_tabs->currentIndex() + step + m_tabs->count()) %
                                 m_tabs->count());
            // Ends the event here, so that the focused widget does not act on the same key too.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The hv:: is needed: inside the class, the member of the same name hides the free function that
// takes the session and the animation.
void MainWindow::mnuFileExit_Click() { hv::mnuFileExit_Click(m_session, *m_animation); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // Unsaved work asks first; Yes keeps the window. Otherwise the animation ends the program.
    if (frmMain_Form_Unload(m_session, *m_animation)) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace hv::ui
