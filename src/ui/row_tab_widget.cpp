/*
 * Shows one page of a stack under a strip of tabs laid out in several rows. The strip keeps no
 * list of its own: it reads captions, count and current page from its owner and works out each
 * tab's place when it paints or tests a click. Clicks and keys go through selectByUser(), which
 * changes the stack's page and then reports the page left. The stack's change signal repaints the
 * strip, so a change made by the program updates it too.
 */
#include "row_tab_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QVBoxLayout>

#include "page_tabs.h"

namespace hv::ui {

// Paints the tabs in their rows and turns clicks and arrow keys into the user's page changes.
// One focus stop for all tabs, as a tab bar has.
class RowTabStrip : public QWidget {
public:
    explicit RowTabStrip(RowTabWidget* owner) : QWidget(owner), m_owner(owner) {
        setFocusPolicy(Qt::TabFocus);
        setAutoFillBackground(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Rounds up: with 2 tabs per row, 4 tabs make (4 + 1) / 2 = 2 rows and 5 make 3. An empty
    // strip still counts as one row, so it keeps its height.
    int rows() const {
        const int n = m_owner->count();
        return n == 0 ? 1 : (n + m_owner->m_tabsPerRow - 1) / m_owner->m_tabsPerRow;
    }

    QStyleOptionTab option(int index) const {
        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.shape = QTabBar::RoundedNorth;
        opt.text = m_owner->tabText(index);
        opt.rect = tabRect(index);
        const int perRow = m_owner->m_tabsPerRow;
        const int column = index % perRow;
        // A last row may be short. With 5 tabs and 2 per row, index 4 is in column 0 and min(2, 5
        // - 4) = 1, so it is drawn as a tab standing alone.
        const int inRow = qMin(perRow, m_owner->count() - (index - column));
        opt.position = inRow == 1            ? QStyleOptionTab::OnlyOneTab
                       : column == 0         ? QStyleOptionTab::Beginning
                       : column == inRow - 1 ? QStyleOptionTab::End
                                             : QStyleOptionTab::Middle;
        // paintEvent() draws the focus rectangle itself, on the current tab only.
        opt.state &= ~QStyle::State_HasFocus;
        if (index == m_owner->currentIndex()) opt.state |= QStyle::State_Selected;
        if (index == m_hover) opt.state |= QStyle::State_MouseOver;
        return opt;
    }

    int widestCaption() const {
        int width = 0;
        for (int i = 0; i < m_owner->count(); ++i)
            width = qMax(width, fontMetrics().horizontalAdvance(m_owner->tabText(i)));
        return width;
    }

    int rowHeight() const {
        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.shape = QTabBar::RoundedNorth;
        const int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
        const QSize contents(widestCaption(), fontMetrics().height() + vspace);
        return style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, contents, this).height();
    }

    int minimumTabWidth() const {
        QStyleOptionTab opt;
        opt.initFrom(this);
        return widestCaption() + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
    }

    QRect tabRect(int index) const {
        const int perRow = m_owner->m_tabsPerRow;
        const int row = index / perRow;
        const int column = index % perRow;
        const int h = rowHeight();
        // Equal shares of the width; the last tab of a row takes what rounding leaves.
        const int left = width() * column / perRow;
        // Each right edge is computed as the next tab's left edge, so no gap opens between them: a
        // width of 101 with 2 per row gives 50 and 51 pixels.
        const int right = width() * (column + 1) / perRow;
        return QRect(left, row * h, right - left, h);
    }

    int tabAt(QPoint pos) const {
        for (int i = 0; i < m_owner->count(); ++i)
            if (tabRect(i).contains(pos)) return i;
        return -1;
    }

    QSize sizeHint() const override {
        // Room for the widest caption in each column, since tabRect() gives all tabs an equal
        // share.
        return QSize(minimumTabWidth() * m_owner->m_tabsPerRow, rows() * rowHeight());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        const int current = m_owner->currentIndex();
        for (int i = 0; i < m_owner->count(); ++i)
            if (i != current) painter.drawControl(QStyle::CE_TabBarTab, option(i));
        // The current tab last, so that its raised edges stand over its neighbours.
        if (current >= 0) {
            // A style lets the current tab reach down over the page's edge; in a row that has
            // another row in front of it, that would cover the tab below.
            const int perRow = m_owner->m_tabsPerRow;
            if (current / perRow < rows() - 1)
                painter.setClipRect(tabRect(current).adjusted(-2, -2, 2, 0));
            painter.drawControl(QStyle::CE_TabBarTab, option(current));
            painter.setClipping(false);
            if (hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = tabRect(current).adjusted(4, 4, -4, -3);
                painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        const int index = tabAt(event->position().toPoint());
        if (index >= 0) m_owner->selectByUser(index);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        setHover(tabAt(event->position().toPoint()));
    }
    void leaveEvent(QEvent*) override { setHover(-1); }

    void keyPressEvent(QKeyEvent* event) override {
        const int current = m_owner->currentIndex();
        const int last = m_owner->count() - 1;
        const int perRow = m_owner->m_tabsPerRow;
        int next = -1;
        switch (event->key()) {
            case Qt::Key_Left: next = current - 1; break;
            case Qt::Key_Right: next = current + 1; break;
            case Qt::Key_Up: next = current - perRow; break;
            case Qt::Key_Down: next = current + perRow; break;
            case Qt::Key_Home: next = 0; break;
            case Qt::Key_End: next = last; break;
            // The base class leaves the key unaccepted, so it passes to the owner, whose
            // keyPressEvent() handles the page keys.
            default: return QWidget::keyPressEvent(event);
        }
        // A move past either end is dropped, not wrapped. From tab 2 of 4 with 2 per row, Left
        // goes to 1 in the row above, while Down gives 4 and does nothing.
        if (next >= 0 && next <= last) m_owner->selectByUser(next);
    }

private:
    void setHover(int index) {
        if (index == m_hover) return;
        m_hover = index;
        update();
    }

    RowTabWidget* m_owner;
    int m_hover = -1;
};

// At least one tab per row, because the strip divides by this number.
RowTabWidget::RowTabWidget(int tabsPerRow, QWidget* parent)
    : QWidget(parent), m_tabsPerRow(qMax(1, tabsPerRow)) {
    m_strip = new RowTabStrip(this);
    m_strip->setObjectName(QStringLiteral("tabs"));
    m_strip->setMouseTracking(true);
    m_stack = new QStackedWidget(this);
    m_stack->setFrameShape(QFrame::StyledPanel);
    m_stack->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_stack, 1);
    connect(m_stack, &QStackedWidget::currentChanged, this, [this](int index) {
        m_strip->setAccessibleName(tabText(index));
        m_strip->update();
        emit currentChanged(index);
    });
}

int RowTabWidget::addPage(QWidget* page, const QString& caption) {
    // The caption must be in place before the page: the first page added becomes current at once,
    // and the currentChanged handler then reads its caption.
    m_captions.append(caption);
    const int index = m_stack->addWidget(page);
    m_strip->updateGeometry();
    m_strip->update();
    return index;
}

int RowTabWidget::count() const { return static_cast<int>(m_captions.size()); }
QWidget* RowTabWidget::widget(int index) const { return m_stack->widget(index); }
// Gives an empty string for an index out of range, such as the -1 of an empty stack.
QString RowTabWidget::tabText(int index) const { return m_captions.value(index); }
int RowTabWidget::currentIndex() const { return m_stack->currentIndex(); }
void RowTabWidget::setCurrentIndex(int index) { m_stack->setCurrentIndex(index); }
QWidget* RowTabWidget::tabStrip() const { return m_strip; }
QRect RowTabWidget::tabRect(int index) const { return m_strip->tabRect(index); }
int RowTabWidget::stripHeight() const { return m_strip->rows() * m_strip->rowHeight(); }

// currentChanged goes out first, from within setCurrentIndex(), and then userChangedPage with the
// old index. Picking the page already shown emits nothing.
void RowTabWidget::selectByUser(int index) {
    const int previous = currentIndex();
    if (index == previous || index < 0 || index >= count()) return;
    setCurrentIndex(index);
    emit userChangedPage(previous);
}

void RowTabWidget::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Page Down move on a page from anywhere on the pages, as in a tab widget.
    const int step = PageKeyStep(*event);
    if (step == 0 || count() == 0) return QWidget::keyPressEvent(event);
    // Adding count() keeps the sum from going negative: with 4 pages, a step back from page 0
    // gives (0 - 1 + 4) % 4 = 3.
    selectByUser((currentIndex() + step + count()) % count());
}

}  // namespace hv::ui
