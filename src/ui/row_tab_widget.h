// A tab control whose tabs stand in fixed rows (three to a row, say) above its pages, as the
// flag dialog's SSTab1 shows them: Qt's own tab bar keeps all tabs on one line.
#pragma once

#include <QStringList>
#include <QWidget>

class QStackedWidget;

namespace hv::ui {

class RowTabStrip;

class RowTabWidget : public QWidget {
    Q_OBJECT
public:
    explicit RowTabWidget(int tabsPerRow, QWidget* parent = nullptr);

    // Adds a page with its tab caption; returns its index.
    int addPage(QWidget* page, const QString& caption);
    int count() const;
    QWidget* widget(int index) const;
    QString tabText(int index) const;

    int currentIndex() const;
    // The program's own change of page: currentChanged, never userChangedPage.
    void setCurrentIndex(int index);

    // The row of tabs, for layout and tests: tabRect() is in its coordinates.
    QWidget* tabStrip() const;
    QRect tabRect(int index) const;
    int tabsPerRow() const { return m_tabsPerRow; }
    // The height the rows of tabs need with the current font and style.
    int stripHeight() const;

signals:
    void currentChanged(int index);
    // The user changed the page (a click on a tab or a key); sent after the change.
    void userChangedPage(int previous);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class RowTabStrip;
    void selectByUser(int index);

    int m_tabsPerRow;
    QStringList m_captions;
    RowTabStrip* m_strip;
    QStackedWidget* m_stack;
};

}  // namespace hv::ui
