#include "tuning_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/settings/tuning_table.h"
#include "host/message_box.h"
#include "setting_binder.h"

namespace hv::ui {
namespace {

// Client area of the form: 7590 by 4230 twips.
constexpr QSize kClientSize(506, 282);
// The rules between the bands.
const QColor kRuleColour(0, 0, 192);

constexpr qreal kSmallPoints = 7.5;    // labels and boxes
constexpr qreal kDialogPoints = 8.25;  // the dialog's own font
constexpr qreal kKickbackPoints = 8.25;

using Column = std::vector<std::string_view>;

// One part of the dialog: an optional heading over columns of boxes, each from top to bottom.
struct Part {
    std::string_view heading;
    std::vector<Column> columns;
};

const Part kLocationDamage{"Location Damage", {{"DL1", "FDD1"}}};
const Part kFiringRates{"Weapon Firing Rates", {{"FSWT", "FSSWT"}, {"FRLWT", "FRGWT"}, {"FBFGWT"}}};
const Part kRocket{"", {{"RLS", "RLDR"}, {"RLSP", "FPEX"}}};
const Part kWeaponsDamage{
    "Weapons Damage",
    {{"FWD1", "FWD2", "FWD3"}, {"FWD4", "FWD5", "FGD", "FWD6"}, {"FWD7", "FWD8", "FWD9", "FWD0"}}};
const Part kKickback{"Weapon Kickback", {{"FWK2", "FWK3", "FWK4", "FWK5", "FWK9"}}};

// The boxes that keep the dialog's own font.
constexpr std::string_view kDialogFontBoxes[] = {"RLS", "RLDR", "RLSP"};

// A box wide enough for `characters` digits in its font, with its frame and margins.
int BoxWidthFor(const QLineEdit* box, int characters) {
    const QFontMetrics fm(box->font());
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    // Two pixels of margin each side inside the frame, and one for the cursor.
    const QSize contents(fm.horizontalAdvance(QLatin1Char('0')) * characters + 5, fm.height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contents, box).width();
}

}  // namespace

TuningDialog::TuningDialog(Session& session, DialogCue playCue, QWidget* parent)
    : QDialog(parent),
      m_session(session),
      m_playCue(std::move(playCue)),
      m_binder(new SettingBinder(session, this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(ToQString(kTuningDialogCaption));
    setWindowIcon(TuningDialogIcon());
    setFont(Tahoma(kDialogPoints));
    // The background is the system's scroll-bar grey, which Qt gives as the button colour.
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);

    m_close = CloseButton(this);
    connect(m_close, &QPushButton::clicked, this, &TuningDialog::Command1_Click);

    // Every box with its label, in table order.
    const WindowModel& form = m_session.Form2();
    std::vector<QLineEdit*> boxes;
    std::vector<QLabel*> labels;
    for (int f = 0; f < form.size(); ++f) {
        QLineEdit* box = m_binder->bindField(WindowId::Form2, f, this);
        boxes.push_back(box);
        labels.push_back(m_binder->labelFor(box, this));
    }
    const auto boxOf = [&](std::string_view control) { return boxes[form.at(control)]; };
    const auto labelOf = [&](std::string_view control) { return labels[form.at(control)]; };

    const auto makePart = [&](const Part& part, const QFont& textFont) {
        auto* grid = new QGridLayout;
        grid->setContentsMargins(8, 3, 8, 6);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(3);
        int firstRow = 0;
        if (!part.heading.empty()) {
            auto* heading = new QLabel(ToQString(part.heading), this);
            QFont headingFont = textFont;
            headingFont.setBold(true);
            headingFont.setUnderline(true);
            heading->setFont(headingFont);
            grid->addWidget(heading, 0, 0, 1, -1);
            firstRow = 1;
        }
        int rows = 0;
        for (const Column& column : part.columns) rows = std::max(rows, int(column.size()));
        int c = 0;
        for (const Column& column : part.columns) {
            if (c > 0) grid->setColumnMinimumWidth(3 * c - 1, 10);  // a gap between columns
            // A lone box in a taller part stands level with the middle of its rows.
            const bool centred = column.size() == 1 && rows > 1;
            int r = firstRow;
            for (std::string_view control : column) {
                QLabel* label = labelOf(control);
                label->setFont(textFont);
                const int span = centred ? rows : 1;
                grid->addWidget(label, r, 3 * c, span, 1, Qt::AlignVCenter | Qt::AlignLeft);
                grid->addWidget(boxOf(control), r, 3 * c + 1, span, 1, Qt::AlignVCenter);
                ++r;
            }
            ++c;
        }
        // Spare width goes to the right of the last column.
        grid->setColumnStretch(3 * c, 1);
        grid->setRowStretch(firstRow + rows, 1);
        return grid;
    };

    const QFont small = Tahoma(kSmallPoints);
    const QFont kickback = MsSansSerif(kKickbackPoints);
    for (QLineEdit* box : boxes) box->setFont(small);
    for (std::string_view control : kDialogFontBoxes) boxOf(control)->setFont(font());
    for (const Column& column : kKickback.columns)
        for (std::string_view control : column) boxOf(control)->setFont(kickback);

    auto* closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(0, 6, 0, 4);
    closeRow->addStretch();
    closeRow->addWidget(m_close);
    closeRow->addStretch();

    // Top band: location damage | firing rates.
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addLayout(makePart(kLocationDamage, small));
    top->addWidget(new Rule(Qt::Vertical, kRuleColour, this));
    top->addLayout(makePart(kFiringRates, small), 1);

    // Below the rule across the whole width: the rocket settings over the weapons' damage on
    // the left, the kickback column on the right, cut off by a rule down to the bottom edge.
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addLayout(makePart(kRocket, small));
    left->addWidget(new Rule(Qt::Horizontal, kRuleColour, this));
    left->addLayout(makePart(kWeaponsDamage, small), 1);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(0);
    lower->addLayout(left, 1);
    lower->addWidget(new Rule(Qt::Vertical, kRuleColour, this));
    lower->addLayout(makePart(kKickback, kickback));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(closeRow);
    root->addLayout(top);
    root->addWidget(new Rule(Qt::Horizontal, kRuleColour, this));
    root->addLayout(lower, 1);

    // Close first, then the boxes in table order.
    QWidget* previous = m_close;
    for (QLineEdit* box : boxes) {
        setTabOrder(previous, box);
        previous = box;
    }

    fitBoxes();
    fixSize();
}

void TuningDialog::fitBoxes() {
    // The switches are one character wide; the other boxes about twice as wide.
    const WindowModel& form = m_session.Form2();
    for (int f = 0; f < form.size(); ++f) {
        QLineEdit* box = m_binder->box(WindowId::Form2, f);
        const int one = BoxWidthFor(box, 1);
        box->setFixedWidth(
            form.spec(f).width == BoxWidth::Switch ? one : std::max(2 * one, BoxWidthFor(box, 3)));
    }
}

void TuningDialog::fixSize() {
    if (QLayout* root = layout()) {
        root->activate();
        // Wide enough for the whole caption in the title bar, too, within the screen.
        int titleWidth = host::TitleFitWidth(windowTitle());
        if (const QScreen* s = screen()) {
            titleWidth = std::min(titleWidth, s->availableSize().width());
        }
        const QSize title(titleWidth, 0);
        setFixedSize(root->sizeHint().expandedTo(kClientSize).expandedTo(title));
    }
}

void TuningDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && m_close) {
        fitBoxes();
        fixSize();
    }
}

void TuningDialog::showEvent(QShowEvent* event) {
    fitBoxes();
    fixSize();
    QDialog::showEvent(event);
}

void TuningDialog::Command1_Click() {
    if (m_playCue) m_playCue("button.wav");
    hide();
}

}  // namespace hv::ui
