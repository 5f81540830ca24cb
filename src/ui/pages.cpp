// Page layouts follow the pages' description: columns divided by thin rules, headings in a
// smaller underlined italic, labels left of their boxes, and the table's focus order.
#include "pages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <map>
#include <vector>

#include "core/settings/main_window_table.h"
#include "folder_pick.h"

namespace hv::ui {

// Takes the session's value before it connects the click handler, so building the box sends
// nothing back to the session. The session is held by reference and used again in the destructor,
// so it must outlive the box.
IpCheckBox::IpCheckBox(Session& session, QWidget* parent)
    : QCheckBox(QStringLiteral("Use Default"), parent), m_session(session) {
    setObjectName(QStringLiteral("ipCheck"));
    setToolTip(QStringLiteral("Checked uses Default IP address"));
    setChecked(m_session.ipCheck());
    m_session.addObserver(this);
    // clicked comes from the user's action and not from setChecked(), so the update in
    // ipCheckChanged() does not go back to the session in a loop.
    connect(this, &QCheckBox::clicked, this, [this](bool on) { m_session.SetIpCheck(on); });
}

IpCheckBox::~IpCheckBox() { m_session.removeObserver(this); }

// Follows a change of the switch made elsewhere. After the user's own click the box has already
// toggled, so where the session took the value nothing is left to set.
void IpCheckBox::ipCheckChanged() {
    if (isChecked() != m_session.ipCheck()) setChecked(m_session.ipCheck());
}

// The separator goes in untouched, so its ordinary blank still lets a line break between items. "1
// - Blaster" becomes "1", U+00A0, "-", U+2060, U+00A0, "Blaster"; an empty list gives an empty
// string.
QString LegendText(const QStringList& items, const QString& separator) {
    QStringList whole;
    for (const QString& item : items) {
        // No break inside an item: blanks that do not break, and a word joiner after each mark
        // that a line may break after ("Yellow/Strobe", "1 - Blaster").
        QString joined;
        for (qsizetype i = 0; i < item.size(); ++i) {
            const QChar c = item[i];
            joined += c == QLatin1Char(' ') ? QChar(0x00A0) : c;
            // An item's last character gets no joiner, which would tie the item to the separator.
            // To isPunct() the "=" of "1=Red" is a mathematical symbol, so it gets none either.
            if (c.isPunct() && i + 1 < item.size()) joined += QChar(0x2060);
        }
        whole << joined;
    }
    return whole.join(separator);
}

// Switch and Number boxes get a fixed width; the two wide kinds get only a minimum and may grow
// with the layout. The widths are measured in the box's font at the time of the call, so a later
// change of font does not resize the box.
void ApplyBoxWidth(QLineEdit* box, BoxWidth width) {
    const QFontMetrics fm = box->fontMetrics();
    auto fixedFor = [&](const QString& sample) {
        QStyleOptionFrame option;
        option.initFrom(box);
        // initFrom() does not fill in lineWidth, and a style may add the frame to the text's size
        // from this field.
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        // Half a digit to spare, so that the widest text does not touch the frame.
        const QSize text(fm.horizontalAdvance(sample) + 4 + fm.horizontalAdvance(QLatin1Char('0')) / 2,
                         fm.height());
        return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, box).width();
    };
    switch (width) {
        case BoxWidth::Switch:
            box->setFixedWidth(fixedFor(QStringLiteral("0")));
            break;
        case BoxWidth::Number:
            box->setFixedWidth(fixedFor(QStringLiteral("00000")));
            break;
        case BoxWidth::Wide:
            box->setMinimumWidth(fixedFor(QStringLiteral("0000000000000")));
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            break;
        case BoxWidth::Widest:
            box->setMinimumWidth(fixedFor(QStringLiteral("00000000000000000000000000")));
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            break;
    }
}

namespace {

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setItalic(true);
    font.setUnderline(true);
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    return label;
}

QLabel* Underlined(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QLabel* Legend(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* Legend(const QStringList& items, const QString& separator, QWidget* parent) {
    return Legend(LegendText(items, separator), parent);
}

QFrame* Rule(QFrame::Shape shape, QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(shape);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

QGridLayout* Grid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

// Builds one page: creates its boxes and labels, and puts them in the table's focus order.
class PageBuilder {
public:
    // The number names the page ("Page0") and also picks this page's rows of the table in
    // finish(), so it must equal the page value those rows carry. The new widget is a child of
    // parent.
    PageBuilder(SettingBinder& binder, QWidget* parent, int page)
        : m_binder(binder), m_page(new QWidget(parent)), m_pageIndex(page) {
        m_page->setObjectName(QStringLiteral("Page%1").arg(page));
    }

    QWidget* page() const { return m_page; }

    // Creates the box but puts it in no layout; row() or the caller does that. Build each control
    // once: a second call for the same name would replace the first box in m_boxes, and the first
    // would drop out of the focus order that finish() sets.
    QLineEdit* box(std::string_view control) {
        const WindowModel& model = m_binder.session().frmMain();
        const int field = model.at(control);
        QLineEdit* edit = m_binder.bindField(WindowId::frmMain, field, m_page);
        ApplyBoxWidth(edit, model.spec(field).width);
        m_boxes[field] = edit;
        return edit;
    }
    QLabel* label(QLineEdit* box) {
        QLabel* label = m_binder.labelFor(box, m_page);
        label->setObjectName(box->objectName() + QStringLiteral("_Label"));
        return label;
    }

    // A label and its box in a grid: the label at column, the box after it.
    QLineEdit* row(QGridLayout* grid, int r, int column, std::string_view control,
                   int boxSpan = 1) {
        QLineEdit* edit = box(control);
        grid->addWidget(label(edit), r, column);
        const Qt::Alignment align =
            edit->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ? Qt::AlignLeft
                                                                        : Qt::Alignment();
        // The box covers boxSpan columns from column + 1 on. At column 0 a span of 3 takes columns
        // 1 to 3, as wide as a box, a second label and its box in the rows around it.
        grid->addWidget(edit, r, column + 1, 1, boxSpan, align);
        return edit;
    }

    // Widgets that are no box of the table take the focus just before the box named.
    void before(std::string_view control, QWidget* widget) {
        // Filed under the field's index in the table, so this may be called before the box itself
        // is built. Several widgets for one box keep the order of the calls.
        m_before[m_binder.session().frmMain().at(control)].push_back(widget);
    }

    // Call this last, since a box or widget added later would stay out of the focus chain. The
    // walk follows the table and not the order of the row() calls, so the layout code may place
    // boxes as it likes. On the first page the chain holds the drive list, the directory list and
    // then the QDIR box.
    QWidget* finish() {
        std::vector<QWidget*> chain;
        const WindowModel& model = m_binder.session().frmMain();
        for (int field = 0; field < model.size(); ++field) {
            if (model.spec(field).page != m_pageIndex) continue;
            for (QWidget* w : m_before[field]) chain.push_back(w);
            // The lookup yields null for a row of the table whose box was not built, and the chain
            // passes over it.
            if (QLineEdit* edit = m_boxes[field]) chain.push_back(edit);
        }
        // Links the widgets in pairs from front to back, so each call carries on from the widget
        // the last one placed. A chain of one or none needs no link.
        for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
        return m_page;
    }

private:
    SettingBinder& m_binder;
    QWidget* m_page;
    int m_pageIndex;
    std::map<int, QLineEdit*> m_boxes;
    std::map<int, std::vector<QWidget*>> m_before;
};

// Adds the column to a box layout at once, with stretch 1, so that columns side by side share the
// spare width evenly. The order of calls is the order on screen: a rule between two columns must
// be added between their Column() calls. For another kind of layout the column comes back without
// being added.
QVBoxLayout* Column(QLayout* in) {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    if (auto* box = qobject_cast<QBoxLayout*>(in)) box->addLayout(column, 1);
    return column;
}

}  // namespace

// Each widget is created with the page as its parent, so a grid can be filled before it is added
// to the page's layout. The other three builders work the same way, and finish() closes each of
// them.
QWidget* BuildQuakeIIPage(SettingBinder& binder, QWidget* parent) {
    PageBuilder b(binder, parent, 0);
    QWidget* page = b.page();
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);

    // Left half: the server's own switches.
    QVBoxLayout* left = Column(layout);
    QGridLayout* top = Grid();
    b.row(top, 0, 0, "FHOSTN", 3);
    b.row(top, 1, 0, "FDM");
    b.row(top, 2, 0, "FPUBLIC");
    b.row(top, 3, 0, "FMC");
    b.row(top, 4, 0, "FDS");
    b.row(top, 1, 2, "FPORT");
    b.row(top, 2, 2, "FFGL1");
    b.row(top, 3, 2, "FTT1");
    top->setColumnStretch(1, 1);
    left->addLayout(top);
    left->addWidget(Underlined(QStringLiteral("Download Options"), page));
    QGridLayout* downloads = Grid();
    int r = 0;
    for (const char* control : {"FAD1", "FAD2", "FAD3", "FAD4", "FAD5"}) {
        b.row(downloads, r++, 0, control);
    }
    // Column 2 holds nothing and takes the spare width, which keeps the boxes close to their
    // labels. The single-column grids of the other pages do the same.
    downloads->setColumnStretch(2, 1);
    left->addLayout(downloads);
    left->addStretch(1);
    QGridLayout* password = Grid();
    b.row(password, 0, 0, "FRCON2");
    left->addLayout(password);

    layout->addWidget(Rule(QFrame::VLine, page));

    // Right half: the folder pick and where the server runs.
    QVBoxLayout* right = Column(layout);
    auto* pick = new QHBoxLayout;
    auto* instruction = Legend(
        QStringLiteral("Use the Drive and Directory selectors to pick the directory where the "
                       "MOD is Located and I will do the hard work."),
        page);
    instruction->setObjectName(QStringLiteral("PickInstruction"));
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pick->addWidget(instruction, 2);
    auto* lists = new QVBoxLayout;
    lists->setSpacing(2);
    auto* drive = new DriveList(binder.session(), page);
    auto* dir = new DirectoryList(binder.session(), page);
    dir->setMinimumHeight(drive->sizeHint().height() * 4);
    lists->addWidget(drive);
    lists->addWidget(dir, 1);
    pick->addLayout(lists, 3);
    right->addLayout(pick, 1);
    // The two lists are no rows of the table and would otherwise be missing from the focus chain.
    // The drive list is named first, so it gets the focus first.
    b.before("QDIR", drive);
    b.before("QDIR", dir);

    QGridLayout* folders = Grid();
    b.row(folders, 0, 0, "QDIR");
    b.row(folders, 1, 0, "FGD");
    right->addLayout(folders);
    right->addWidget(Rule(QFrame::HLine, page));

    QGridLayout* server = Grid();
    // Laid out by hand because the check box stands between the label and its box: label in column
    // 0, check box in 1, box over 2 and 3. Its right edge so meets that of the rows below, which
    // span columns 1 to 3.
    QLineEdit* ip = b.box("IP");
    server->addWidget(b.label(ip), 0, 0);
    auto* ipCheck = new IpCheckBox(binder.session(), page);
    server->addWidget(ipCheck, 0, 1);
    server->addWidget(ip, 0, 2, 1, 2);
    b.before("IP", ipCheck);
    b.row(server, 1, 0, "FSM", 3);
    b.row(server, 2, 0, "FLOGF");
    b.row(server, 2, 2, "FLOGS");
    b.row(server, 3, 0, "FLOGN", 3);
    b.row(server, 4, 0, "FMS3", 3);
    server->setColumnStretch(3, 1);
    right->addLayout(server);
    return b.finish();
}

QWidget* BuildHalvorinPage(SettingBinder& binder, QWidget* parent) {
    PageBuilder b(binder, parent, 1);
    QWidget* page = b.page();
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);

    QVBoxLayout* left = Column(layout);
    QGridLayout* game = Grid();
    int r = 0;
    // The list gives the rows from top to bottom. A control named here must belong to page 1 in
    // the table, or finish() leaves its box out of the focus order.
    for (const char* control :
         {"FAV", "FGR", "FMT", "FCT", "FOE", "FAF", "FR", "FPS", "FPIS", "FSI", "FD1"}) {
        b.row(game, r++, 0, control);
    }
    game->setColumnStretch(2, 1);
    left->addLayout(game);
    left->addStretch(1);
    layout->addWidget(Rule(QFrame::VLine, page));

    QVBoxLayout* middle = Column(layout);
    QGridLayout* players = Grid();
    r = 0;
    for (const char* control :
         {"FBP1", "FRP1", "FP1", "FHS1", "FRATE", "FS", "FAM", "FLO1", "FF1"}) {
        b.row(players, r++, 0, control);
    }
    players->setColumnStretch(2, 1);
    middle->addLayout(players);
    middle->addStretch(1);
    middle->addWidget(Rule(QFrame::HLine, page));
    middle->addWidget(Heading(QStringLiteral("CTF Settings"), page));
    QGridLayout* ctf = Grid();
    b.row(ctf, 0, 0, "FCTF");
    b.row(ctf, 1, 0, "FCL");
    ctf->setColumnStretch(2, 1);
    middle->addLayout(ctf);
    layout->addWidget(Rule(QFrame::VLine, page));

    QVBoxLayout* right = Column(layout);
    right->addWidget(Heading(QStringLiteral("Hook Settings"), page));
    QGridLayout* hook = Grid();
    r = 0;
    for (const char* control : {"FH1", "FHFS1", "FHPS2", "FHD1"}) b.row(hook, r++, 0, control);
    hook->setColumnStretch(2, 1);
    right->addLayout(hook);
    auto* colourCaption = new QLabel(QStringLiteral("Hook Color"), page);
    colourCaption->setAlignment(Qt::AlignCenter);
    right->addWidget(colourCaption);
    auto* legend = Legend({"1=Red", "2=Blue", "3=Green", "4=Yellow", "5=Yellow/Strobe",
                           "7=Lt Blue", "8=Orange"},
                          QStringLiteral(" "), page);
    legend->setObjectName(QStringLiteral("HookColorLegend"));
    legend->setAlignment(Qt::AlignCenter);
    right->addWidget(legend);
    QGridLayout* hookMore = Grid();
    r = 0;
    for (const char* control : {"FHC1", "FRH1", "FSH"}) b.row(hookMore, r++, 0, control);
    hookMore->setColumnStretch(2, 1);
    right->addLayout(hookMore);
    right->addStretch(1);
    return b.finish();
}

QWidget* BuildTeamPlayPage(SettingBinder& binder, QWidget* parent) {
    PageBuilder b(binder, parent, 2);
    QWidget* page = b.page();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    QGridLayout* modes = Grid();
    b.row(modes, 0, 0, "FTEAMS");
    // FTEAMS takes columns 0 and 1 and FMM columns 3 and 4; column 2 is a gap of at least 40
    // pixels, and column 5 takes the spare width.
    modes->setColumnMinimumWidth(2, 40);
    b.row(modes, 0, 3, "FMM");
    modes->setColumnStretch(5, 1);
    layout->addLayout(modes);
    layout->addWidget(Rule(QFrame::HLine, page));

    auto* teams = new QHBoxLayout;
    teams->setSpacing(12);
    for (int team = 1; team <= 2; ++team) {
        if (team == 2) teams->addWidget(Rule(QFrame::VLine, page));
        QVBoxLayout* column = Column(teams);
        auto* caption = new QLabel(QStringLiteral("Team %1").arg(team), page);
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
        caption->setAlignment(Qt::AlignCenter);
        column->addWidget(caption);
        QGridLayout* grid = Grid();
        const std::string n = std::to_string(team);
        // The joined name, "FTN1" on the first pass, is a temporary that row() sees as a
        // string_view. It lives until the call returns, which is enough for looking up the field.
        b.row(grid, 0, 0, "FTN" + n);
        b.row(grid, 1, 0, "FTM" + n);
        b.row(grid, 2, 0, "FTS" + n);
        column->addLayout(grid);
    }
    layout->addLayout(teams);
    layout->addStretch(1);
    layout->addWidget(Rule(QFrame::HLine, page));
    QGridLayout* message = Grid();
    b.row(message, 0, 0, "FTL");
    message->setColumnStretch(1, 1);
    layout->addLayout(message);
    layout->addStretch(1);
    return b.finish();
}

QWidget* BuildOtherPage(SettingBinder& binder, QWidget* parent) {
    PageBuilder b(binder, parent, 3);
    QWidget* page = b.page();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    QGridLayout* top = Grid();
    b.row(top, 0, 0, "FQWS");
    b.row(top, 0, 3, "FCC5");
    b.row(top, 0, 6, "FMR");
    b.row(top, 0, 9, "OT");
    // The four pairs start at columns 0, 3, 6 and 9, so columns 2, 5 and 8 are the gaps between
    // them and column 11 takes the spare width.
    for (int c : {2, 5, 8}) top->setColumnMinimumWidth(c, 12);
    top->setColumnStretch(11, 1);
    layout->addLayout(top);
    layout->addWidget(Rule(QFrame::HLine, page));

    auto* columns = new QHBoxLayout;
    columns->setSpacing(8);
    QVBoxLayout* left = Column(columns);
    left->addWidget(Heading(QStringLiteral("Camper Detection"), page));
    QGridLayout* camper = Grid();
    int r = 0;
    for (const char* control : {"FCC1", "FCT1", "FCD3"}) b.row(camper, r++, 0, control);
    camper->setColumnStretch(2, 1);
    left->addLayout(camper);
    left->addWidget(Heading(QStringLiteral("Flood Protection"), page));
    QGridLayout* flood = Grid();
    r = 0;
    for (const char* control : {"FFM1", "FFPS1", "FFWD1"}) b.row(flood, r++, 0, control);
    flood->setColumnStretch(2, 1);
    left->addLayout(flood);
    left->addStretch(1);
    columns->addWidget(Rule(QFrame::VLine, page));

    QVBoxLayout* middle = Column(columns);
    middle->addWidget(Heading(QStringLiteral("Other Settings"), page));
    QGridLayout* other = Grid();
    r = 0;
    for (const char* control : {"FPF1", "MOTD_T", "MH", "ABT", "MFPS"}) {
        b.row(other, r++, 0, control);
    }
    other->setColumnStretch(2, 1);
    middle->addLayout(other);
    middle->addStretch(1);
    columns->addWidget(Rule(QFrame::VLine, page));

    QVBoxLayout* right = Column(columns);
    right->addWidget(Heading(QStringLiteral("Weapon/Item Respawn Times"), page));
    QGridLayout* respawn = Grid();
    r = 0;
    for (const char* control : {"FWRT", "FART", "FART2", "FMRT"}) b.row(respawn, r++, 0, control);
    // "Health Respawn Time" over "Laser HyperBlaster": one two-line label for the last two
    // boxes, each line the buddy of the box beside it.
    respawn->setVerticalSpacing(3);
    b.row(respawn, r++, 0, "FHRT");
    b.row(respawn, r++, 0, "FLHB");
    respawn->setColumnStretch(2, 1);
    right->addLayout(respawn);
    right->addStretch(1);
    layout->addLayout(columns, 1);
    layout->addWidget(Rule(QFrame::HLine, page));

    auto* voosh = new QHBoxLayout;
    voosh->setSpacing(6);
    QLineEdit* vm = b.box("VM");
    voosh->addWidget(b.label(vm));
    // Keeps the box at the top of the row when the legend beside it wraps to several lines and
    // makes the row taller.
    voosh->addWidget(vm, 0, Qt::AlignTop);
    auto* legend = Legend({"1 - Blaster", "2 - Shotgun", "3 - Super Shotgun", "4 - Machine Gun",
                           "5 - Chain Gun", "6 - Grenade", "7 - Rocket", "8 - HyperBlaster",
                           "9 Rail Gun"},
                          QStringLiteral(", "), page);
    legend->setObjectName(QStringLiteral("VooshLegend"));
    voosh->addWidget(legend, 1);
    layout->addLayout(voosh);
    return b.finish();
}

}  // namespace hv::ui
