#include "flag_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/settings/flag_tables.h"
#include "row_tab_widget.h"
#include "setting_binder.h"
#include "twip_canvas.h"

namespace hv::ui {
namespace {

// The form's geometry, in twips: client area, the Close button and SSTab1.
constexpr QSize kClientTwips(6645, 5220);
constexpr QRect kCloseTwips(2520, 120, 1215, 375);
constexpr QRect kTabsTwips(120, 600, 6375, 4575);
// Two rows of tabs take the top of SSTab1; the pages' positions count from its top left corner.
constexpr int kTabRowsTwips = 600;
// Room kept between a check box's or label's text and the box to its right, and below Close.
constexpr int kGapTwips = 60;

constexpr qreal kSmallPoints = 7.5;    // captions, boxes and labels
constexpr qreal kDialogPoints = 8.25;  // the dialog's own font

// A run of a group's members, in member order, down one column of its page: the check boxes'
// left edge, the member boxes' left edge, and the top of the first member box. Rows are one
// pitch apart, and each check box stands on the line of its member box.
struct ColumnPlace {
    int checkX;
    int boxX;
    int firstBoxY;
    int rows;
};

enum class LabelAt { Left, Above };

// Where a group stands on its page, in twips from SSTab1's top left corner.
struct GroupPlace {
    std::string_view group;
    std::array<ColumnPlace, 2> columns;  // a second column with no rows is unused
    QSize box;                           // member boxes
    LabelAt labelAt;                     // the total's label: left of the total, or above it
    QPoint label;
    QRect total;
    QPoint heading;  // where the group's heading stands, if it has one
    qreal headingPoints;
    unsigned headingStyle;
    bool totalInDialogFont;
};

// clang-format off
constexpr GroupPlace kGroupPlaces[] = {
    // group, columns {check x, box x, first box y, rows}, member box, total's label and where,
    // total box, heading: where, points, style; total in the dialog's own font
    {"WeaponBansGroup", {{{120, 2040, 1020, 9}, {}}}, {495, 285},
     LabelAt::Left, {2760, 2640}, {3240, 2640, 495, 285},
     {960, 720}, kDialogPoints, Italic | Underline, false},
    {"AmmoBansGroup", {{{4080, 5520, 1440, 6}, {}}}, {372, 288},
     LabelAt::Left, {4440, 3960}, {5400, 3960, 492, 288},
     {4200, 720}, kDialogPoints, Italic | Underline, false},
    {"ItemBansGroup", {{{840, 2280, 960, 7}, {3480, 4920, 960, 7}}}, {495, 285},
     LabelAt::Left, {4680, 4080}, {5280, 4080, 595, 285},
     {}, 0, Plain, false},
    {"StartWeaponsGroup", {{{120, 1800, 1200, 9}, {}}}, {495, 285},
     LabelAt::Above, {2880, 2160}, {2880, 2520, 495, 285},
     {960, 840}, kDialogPoints, Underline, false},
    {"StartItemsGroup", {{{600, 2160, 1200, 7}, {3480, 4920, 1200, 7}}}, {495, 285},
     LabelAt::Left, {3960, 4080}, {4800, 4080, 595, 285},
     {}, 0, Plain, false},
    {"DmFlagsGroup", {{{480, 2160, 720, 10}, {3240, 4920, 720, 9}}}, {732, 285},
     LabelAt::Left, {3360, 4080}, {4800, 4080, 900, 285},
     {}, 0, Plain, false},
    {"BotDetectionGroup", {{{360, 2040, 1320, 5}, {}}}, {495, 285},
     LabelAt::Left, {1440, 3360}, {2040, 3360, 495, 285},
     {840, 840}, kSmallPoints, Bold | Italic | Underline, false},
    {"RuneBansGroup", {{{3360, 4680, 1080, 9}, {}}}, {492, 288},
     LabelAt::Above, {5520, 3600}, {5520, 3960, 492, 288},
     {4200, 840}, kSmallPoints, Bold | Italic | Underline, true},
};
// clang-format on

// The six starting-ammo amounts beside the starting weapons.
constexpr int kAmmoLabelX = 4320;
constexpr QRect kFirstAmmoBox(5280, 1320, 492, 288);
constexpr QPoint kAmmoHeading(4560, 840);

// The lines between the two groups of a shared page: page, x, top, bottom.
struct LinePlace {
    int page;
    int x;
    int top;
    int bottom;
};
constexpr LinePlace kLines[] = {{0, 3840, 840, 4320}, {2, 3720, 840, 4200}, {5, 3120, 840, 4320}};

// Keyboard focus on each page: runs of one group's check boxes or member boxes (members from
// `from` up to `to`), its total, or the starting-ammo boxes.
enum class Stops { Checks, Boxes, Total, StartingAmmo };
struct FocusRun {
    Stops stops;
    std::string_view group;
    int from = 0;
    int to = 99;
};
const std::vector<FocusRun> kFocusOrder[] = {
    {{Stops::Checks, "WeaponBansGroup"},
     {Stops::Checks, "AmmoBansGroup"},
     {Stops::Boxes, "AmmoBansGroup"},
     {Stops::Total, "AmmoBansGroup"}},
    {{Stops::Checks, "ItemBansGroup"}},
    {{Stops::StartingAmmo, ""}, {Stops::Checks, "StartWeaponsGroup"}},
    {{Stops::Checks, "StartItemsGroup"}},
    {{Stops::Checks, "DmFlagsGroup"}},
    {{Stops::Checks, "BotDetectionGroup"},
     {Stops::Checks, "RuneBansGroup", 0, 8},
     {Stops::Boxes, "RuneBansGroup", 0, 8},
     {Stops::Checks, "RuneBansGroup", 8, 9},
     {Stops::Boxes, "RuneBansGroup", 8, 9}},
};

// Most member boxes and totals are disabled, yet their values are what the dialog is for:
// their text stays a dark grey, as the system's grey text is, rather than a faint one.
void KeepReadableWhenDisabled(QLineEdit* box) {
    QPalette palette = box->palette();
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const auto mix = [](int a, int b) { return (a * 4 + b * 3) / 7; };
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     QColor(mix(text.red(), base.red()), mix(text.green(), base.green()),
                            mix(text.blue(), base.blue())));
    box->setPalette(palette);
}

int GroupIndex(std::string_view name) {
    const auto groups = FlagGroups();
    for (int g = 0; g < static_cast<int>(groups.size()); ++g)
        if (groups[g].name == name) return g;
    return -1;
}

// The index in FlagMembers() of a group's first member.
int FirstMember(int group) {
    const auto members = FlagMembers();
    for (int i = 0; i < static_cast<int>(members.size()); ++i)
        if (members[i].group == group) return i;
    return -1;
}

}  // namespace

FlagDialog::FlagDialog(Session& session, DialogCue playCue, QWidget* parent)
    : QDialog(parent),
      m_session(session),
      m_playCue(std::move(playCue)),
      m_binder(new SettingBinder(session, this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(kFlagDialogCaption));
    setWindowIcon(FlagDialogIcon());
    setFont(Tahoma(kDialogPoints));

    m_close = CloseButton(this);
    connect(m_close, &QPushButton::clicked, this, &FlagDialog::Command1_Click);

    m_tabs = new RowTabWidget(3, this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->tabStrip()->setFont(Tahoma(kDialogPoints, Italic | Underline));
    buildPages();
    m_tabs->setCurrentIndex(m_session.FlagDialogPage());
    connect(m_tabs, &RowTabWidget::userChangedPage, this, [this](int previous) {
        m_session.SetFlagDialogPage(m_tabs->currentIndex());
        SSTab1_Click(previous);
    });
    m_session.addObserver(this);

    buildFocusOrder();
    relayout();
}

FlagDialog::~FlagDialog() { m_session.removeObserver(this); }

void FlagDialog::buildPages() {
    const QFont small = Tahoma(kSmallPoints);
    for (int p = 0; p < static_cast<int>(kFlagPages.size()); ++p) {
        auto* page = new TwipCanvas(QPoint(0, kTabRowsTwips));
        page->setObjectName(QStringLiteral("SSTab1Page%1").arg(p));
        page->setAutoFillBackground(true);
        m_tabs->addPage(page, ToQString(kFlagPages[p]));
        m_pages.push_back(page);
    }

    const auto groups = FlagGroups();
    for (const GroupPlace& place : kGroupPlaces) {
        const int g = GroupIndex(place.group);
        const FlagGroupSpec& group = groups[g];
        TwipCanvas* page = m_pages[group.page];
        const int first = FirstMember(g);

        if (!group.heading.empty()) {
            auto* heading = new QLabel(ToQString(group.heading), page);
            heading->setFont(Tahoma(place.headingPoints, place.headingStyle));
            page->placeText(heading, place.heading.x(), place.heading.y());
        }

        int m = 0;
        for (const ColumnPlace& column : place.columns) {
            for (int row = 0; row < column.rows; ++row, ++m) {
                const FlagMemberSpec& member = group.members[m];
                const QRect box(column.boxX, column.firstBoxY + row * kRowPitchTwips,
                                place.box.width(), place.box.height());
                QCheckBox* check = m_binder->bindCheck(first + m, page);
                check->setFont(small);
                page->placeBeside(check, column.checkX, column.boxX - column.checkX - kGapTwips,
                                  box);
                QLineEdit* edit = m_binder->bindField(WindowId::Form1, member.memberBox, page);
                edit->setFont(small);
                edit->setAccessibleName(ToQString(member.caption));
                KeepReadableWhenDisabled(edit);
                page->placeBox(edit, box);
            }
        }

        QLineEdit* total = m_binder->bindField(WindowId::Form1, group.totalBox, page);
        total->setFont(place.totalInDialogFont ? font() : small);
        KeepReadableWhenDisabled(total);
        page->placeBox(total, place.total);
        QLabel* label = m_binder->labelFor(total, page);
        label->setFont(small);
        if (place.labelAt == LabelAt::Left) {
            page->placeBeside(label, place.label.x(), place.total.x() - place.label.x() - kGapTwips,
                              place.total);
        } else {
            page->placeText(label, place.label.x(), place.label.y());
        }
        // "Total" alone does not say whose; a screen reader hears the group's heading too.
        if (!group.heading.empty())
            total->setAccessibleName(ToQString(group.heading) + ' ' + ToQString(group.totalLabel));
    }

    TwipCanvas* ammoPage = m_pages[kStartingAmmoPage];
    auto* ammoHeading = new QLabel(ToQString(kStartingAmmoHeading), ammoPage);
    ammoHeading->setFont(Tahoma(kDialogPoints, Italic | Underline));
    ammoPage->placeText(ammoHeading, kAmmoHeading.x(), kAmmoHeading.y());
    const auto ammo = StartingAmmoFields();
    for (int k = 0; k < static_cast<int>(ammo.size()); ++k) {
        const QRect box = kFirstAmmoBox.translated(0, k * kRowPitchTwips);
        QLineEdit* edit = m_binder->bindField(WindowId::Form1, ammo[k].control, ammoPage);
        edit->setFont(small);
        ammoPage->placeBox(edit, box);
        QLabel* label = m_binder->labelFor(edit, ammoPage);
        label->setFont(small);
        ammoPage->placeBeside(label, kAmmoLabelX, box.x() - kAmmoLabelX - kGapTwips, box);
    }

    for (const LinePlace& line : kLines) {
        auto* rule = new Rule(Qt::Vertical, {}, m_pages[line.page]);
        m_pages[line.page]->placeVerticalLine(rule, line.x, line.top, line.bottom);
    }
}

void FlagDialog::buildFocusOrder() {
    const auto groups = FlagGroups();
    const WindowModel& form = m_session.Form1();
    std::vector<QWidget*> chain{m_close, m_tabs->tabStrip()};
    for (const auto& page : kFocusOrder) {
        for (const FocusRun& run : page) {
            if (run.stops == Stops::StartingAmmo) {
                for (const FieldSpec& spec : StartingAmmoFields())
                    chain.push_back(m_binder->box(WindowId::Form1, form.at(spec.control)));
                continue;
            }
            const int g = GroupIndex(run.group);
            const FlagGroupSpec& group = groups[g];
            if (run.stops == Stops::Total) {
                chain.push_back(m_binder->box(WindowId::Form1, form.at(group.totalBox)));
                continue;
            }
            const int to = std::min(run.to, static_cast<int>(group.members.size()));
            for (int m = run.from; m < to; ++m) {
                if (run.stops == Stops::Checks) {
                    chain.push_back(m_binder->check(FirstMember(g) + m));
                } else {
                    chain.push_back(
                        m_binder->box(WindowId::Form1, form.at(group.members[m].memberBox)));
                }
            }
        }
    }
    for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void FlagDialog::relayout() {
    if (!m_tabs) return;  // still being built
    qreal sx = 1.0;
    qreal sy = 1.0;
    for (TwipCanvas* page : m_pages) {
        const QSizeF need = page->neededScale();
        sx = std::max(sx, need.width());
        sy = std::max(sy, need.height());
    }
    // The tab captions need their width too.
    sx = std::max(
        sx, m_tabs->tabStrip()->minimumSizeHint().width() * kTwipsPerPixel / kTabsTwips.width());
    for (TwipCanvas* page : m_pages) page->applyScale(sx, sy);
    const auto toX = [sx](int twips) { return qRound(twips * sx / kTwipsPerPixel); };
    const auto toY = [sy](int twips) { return qRound(twips * sy / kTwipsPerPixel); };

    const QSize closeHint = m_close->sizeHint();
    const QRect close(toX(kCloseTwips.x()), toY(kCloseTwips.y()),
                      std::max(toX(kCloseTwips.width()), closeHint.width()),
                      std::max(toY(kCloseTwips.height()), closeHint.height()));
    m_close->setGeometry(close);

    const int tabsTop = std::max(toY(kTabsTwips.y()), close.bottom() + 1 + toY(kGapTwips));
    const QRect tabs(toX(kTabsTwips.x()), tabsTop, toX(kTabsTwips.width()),
                     m_tabs->stripHeight() + toY(kTabsTwips.height() - kTabRowsTwips));
    m_tabs->setGeometry(tabs);

    const int margin = toX(kClientTwips.width() - kTabsTwips.right() - 1);
    setFixedSize(tabs.right() + 1 + margin, tabs.bottom() + 1 + toY(kTabsTwips.x()));
}

void FlagDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) relayout();
}

void FlagDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void FlagDialog::showEvent(QShowEvent* event) {
    // Fonts and style are final once the dialog is shown.
    relayout();
    QDialog::showEvent(event);
}

void FlagDialog::Command1_Click() {
    if (m_playCue) m_playCue("button.wav");
    hide();
}

void FlagDialog::SSTab1_Click(int /*previousTab*/) {
    if (m_playCue) m_playCue("tab.wav");
}

void FlagDialog::flagPageChanged() { m_tabs->setCurrentIndex(m_session.FlagDialogPage()); }

}  // namespace hv::ui
