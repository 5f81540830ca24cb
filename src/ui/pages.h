// The four pages of the main window's tab control, built from the main window's table: each
// box bound through the SettingBinder, its label beside it, laid out in columns and sections.
#pragma once

#include <QCheckBox>
#include <QStringList>
#include <QWidget>

#include "core/session.h"
#include "setting_binder.h"

namespace hv::ui {

// "Use Default" (ipCheck): shows the session's switch and hands the user's clicks to it.
class IpCheckBox : public QCheckBox, public SessionObserver {
    Q_OBJECT
public:
    explicit IpCheckBox(Session& session, QWidget* parent = nullptr);
    ~IpCheckBox() override;
    void ipCheckChanged() override;

private:
    Session& m_session;
};

QWidget* BuildQuakeIIPage(SettingBinder& binder, QWidget* parent);
QWidget* BuildHalvorinPage(SettingBinder& binder, QWidget* parent);
QWidget* BuildTeamPlayPage(SettingBinder& binder, QWidget* parent);
QWidget* BuildOtherPage(SettingBinder& binder, QWidget* parent);

// A box of the main window's table sized as its row says: switches one character wide,
// numbers up to five, texts wider.
void ApplyBoxWidth(QLineEdit* box, BoxWidth width);

// A legend's items joined by separator, so that a wrapping label breaks it between items only.
QString LegendText(const QStringList& items, const QString& separator);

}  // namespace hv::ui
