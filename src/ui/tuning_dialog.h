// The weapon tuning dialog Form2, "Location Damage / Weapons Firing Rates / Weapons Damage /
// Weapon Kickback": its 27 boxes in three bands and a right-hand column, as a view over the
// session.
#pragma once

#include <QDialog>

#include "core/session.h"
#include "dialog_look.h"

class QLineEdit;
class QPushButton;

namespace hv::ui {

class SettingBinder;

// Created once by its owner and kept for the whole run; exec() shows it modally and returns
// when "Close" hides it. The session must outlive it.
class TuningDialog : public QDialog {
    Q_OBJECT
public:
    TuningDialog(Session& session, DialogCue playCue, QWidget* parent = nullptr);

    QPushButton* closeButton() const { return m_close; }  // "Command1"

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click();
    void fitBoxes();
    void fixSize();

    Session& m_session;
    DialogCue m_playCue;
    SettingBinder* m_binder;
    QPushButton* m_close = nullptr;
};

}  // namespace hv::ui
