/*
 * Shows a set of pages one at a time under rows of tab buttons, and turns Ctrl key combinations
 * into steps between pages. The stack holds the current page and the exclusive button group is
 * kept in line with it. A user's choice goes through selectByUser(), which switches the page and
 * then emits pageClicked; setCurrentIndex() switches without that signal, for callers that set the
 * page from the program.
 */
#include "page_tabs.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

namespace hv::ui {

// Gives 1 for the next page, -1 for the one before and 0 for other keys. Ctrl+Shift+Tab can arrive
// as Key_Tab with Shift or as Key_Backtab, so both give -1.
int PageKeyStep(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier)) return 0;
    switch (event.key()) {
        case Qt::Key_Tab: return event.modifiers() & Qt::ShiftModifier ? -1 : 1;
        case Qt::Key_Backtab: return -1;
        case Qt::Key_PageDown: return 1;
        case Qt::Key_PageUp: return -1;
        default: return 0;
    }
}
namespace {

// Shared by sizeHint() and paintEvent(), so a tab is measured and drawn from the same state. Each
// button is described to the style as a tab standing alone.
QStyleOptionTab TabOption(const TabButton& button) {
    QStyleOptionTab option;
    option.initFrom(&button);
    option.shape = QTabBar::RoundedNorth;
    option.text = button.text();
    option.position = QStyleOptionTab::OnlyOneTab;
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
    if (button.isChecked()) option.state |= QStyle::State_Selected;
    if (button.isDown()) option.state |= QStyle::State_Sunken;
    if (button.hasFocus()) option.state |= QStyle::State_HasFocus;
    return option;
}

}  // namespace

TabButton::TabButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

QSize TabButton::sizeHint() const {
    // The style and font must be settled before the text is measured.
    ensurePolished();
    const QStyleOptionTab option = TabOption(*this);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text + QSize(16, 6), this);
}

void TabButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionTab option = TabOption(*this);
    p.drawControl(QStyle::CE_TabBarTabShape, option);
    p.drawControl(QStyle::CE_TabBarTabLabel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this)
                         .adjusted(-2, 0, 2, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// perRow must be above zero, as addPage() divides by it.
PageTabs::PageTabs(int perRow, QWidget* parent)
    : QWidget(parent), m_perRow(perRow), m_header(new QWidget(this)),
      m_stack(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* grid = new QGridLayout(m_header);
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setSpacing(0);
    layout->addWidget(m_header);

    // The pages sit in a raised panel, as the pane of a tab control does.
    auto* pane = new QFrame(this);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setFrameShadow(QFrame::Raised);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(6, 6, 6, 6);
    paneLayout->addWidget(m_stack);
    layout->addWidget(pane, 1);

    m_group.setExclusive(true);
    // idClicked comes from clicks, not from setChecked(), so setCurrentIndex() can check a tab
    // without ending up in selectByUser().
    connect(&m_group, &QButtonGroup::idClicked, this, &PageTabs::selectByUser);
}

int PageTabs::addPage(QWidget* page, const QString& caption) {
    const int index = count();
    auto* tab = new TabButton(caption, m_header);
    tab->setObjectName(QStringLiteral("%1_Tab%2").arg(objectName()).arg(index));
    QFont font = tab->font();
    font.setItalic(true);
    font.setUnderline(true);
    tab->setFont(font);
    // With two tabs to a row, index 3 goes to row 1, column 1.
    static_cast<QGridLayout*>(m_header->layout())->addWidget(tab, index / m_perRow,
                                                             index % m_perRow);
    if (!m_tabs.empty()) QWidget::setTabOrder(m_tabs.back(), tab);
    m_tabs.push_back(tab);
    m_group.addButton(tab, index);
    m_stack->addWidget(page);
    // The stack makes its first page current by itself, and the tab is checked here to match.
    if (index == m_stack->currentIndex()) tab->setChecked(true);
    return index;
}

void PageTabs::selectByUser(int index) {
    // The stack is compared, not the buttons: after a click the group has already checked the new
    // tab, while the stack still shows the old page.
    if (index == m_stack->currentIndex() || index < 0 || index >= count()) return;
    setCurrentIndex(index);
    emit pageClicked(index);
}

void PageTabs::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) return;
    m_stack->setCurrentIndex(index);
    m_tabs[index]->setChecked(true);
}

}  // namespace hv::ui
