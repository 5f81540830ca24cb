// The main window's tab control SSTab1: four pages whose tabs stand in two rows of two, which a
// QTabBar cannot do, so the header is a grid of tab-shaped buttons over a stacked widget.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QStackedWidget>
#include <QWidget>
#include <vector>

class QKeyEvent;

namespace hv::ui {

// The page a key moves to, as in every tabbed window: +1 for Ctrl+Tab and Ctrl+Page Down, -1
// for Ctrl+Shift+Tab and Ctrl+Page Up, 0 for any other key.
int PageKeyStep(const QKeyEvent& event);

// One tab of the header, drawn by the style as a tab bar's tab.
class TabButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TabButton(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class PageTabs : public QWidget {
    Q_OBJECT
public:
    // perRow: tabs in each row of the header.
    explicit PageTabs(int perRow, QWidget* parent = nullptr);

    // Adds a page behind a new tab; pages are numbered in the order they are added.
    int addPage(QWidget* page, const QString& caption);
    int count() const { return static_cast<int>(m_tabs.size()); }
    int currentIndex() const { return m_stack->currentIndex(); }
    // Shows a page; emits nothing, so a change made by the program plays no tab cue.
    void setCurrentIndex(int index);
    // The user picked the page (a click on its tab, a key): shows it and emits pageClicked.
    void selectByUser(int index);
    TabButton* tab(int index) const { return m_tabs[index]; }
    QWidget* page(int index) const { return m_stack->widget(index); }

signals:
    // The user picked another page.
    void pageClicked(int index);

private:
    int m_perRow;
    QWidget* m_header;
    QStackedWidget* m_stack;
    QButtonGroup m_group;
    std::vector<TabButton*> m_tabs;
};

}  // namespace hv::ui
