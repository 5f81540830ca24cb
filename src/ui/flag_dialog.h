// The flag dialog Form1, "Weapons Flags/Item Flags": the six pages of flag check boxes with
// their member boxes and totals, and the starting-ammo amounts, as a view over the session.
#pragma once

#include <QDialog>
#include <vector>

#include "core/session.h"
#include "dialog_look.h"

class QPushButton;

namespace hv::ui {

class RowTabWidget;
class SettingBinder;
class TwipCanvas;

// Created once by its owner and kept for the whole run; exec() shows it modally and returns
// when "Close" hides it. The session must outlive it.
class FlagDialog : public QDialog, private SessionObserver {
    Q_OBJECT
public:
    FlagDialog(Session& session, DialogCue playCue, QWidget* parent = nullptr);
    ~FlagDialog() override;

    RowTabWidget* tabs() const { return m_tabs; }         // "SSTab1"
    QPushButton* closeButton() const { return m_close; }  // "Command1"

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click();
    void SSTab1_Click(int previousTab);
    void flagPageChanged() override;

    void buildPages();
    void buildFocusOrder();
    void relayout();

    Session& m_session;
    DialogCue m_playCue;
    SettingBinder* m_binder;
    QPushButton* m_close = nullptr;
    RowTabWidget* m_tabs = nullptr;
    std::vector<TwipCanvas*> m_pages;
};

}  // namespace hv::ui
