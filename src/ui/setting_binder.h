// Binds the model's boxes and flag check boxes to Qt widgets, both ways: typing and clicks go
// to the session's rules, and whatever the session changes shows at once.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <map>
#include <utility>

#include "core/session.h"

namespace hv::ui {

class SettingBinder : public QObject, public SessionObserver {
    Q_OBJECT
public:
    explicit SettingBinder(Session& session, QObject* parent = nullptr);
    ~SettingBinder() override;

    Session& session() const { return m_session; }

    // A box for the field, named after its control, with its tooltip, initial text, echo mode,
    // length limit, enabled state and background.
    QLineEdit* bindField(WindowId window, int field, QWidget* parent);
    QLineEdit* bindField(WindowId window, std::string_view control, QWidget* parent);
    // The label of a field, set as the box's buddy so that screen readers name the box by it.
    QLabel* labelFor(QLineEdit* box, QWidget* parent);

    // A flag check box, named after it, captioned, showing the model's state.
    QCheckBox* bindCheck(int member, QWidget* parent);

    QLineEdit* box(WindowId window, int field) const;

    // While one lives, the focus moves the program makes (a page it shows) are no leave.
    class ProgramFocusMove {
    public:
        explicit ProgramFocusMove(SettingBinder& binder) : m_binder(binder) {
            ++m_binder.m_programFocusMoves;
        }
        ~ProgramFocusMove() { --m_binder.m_programFocusMoves; }
        ProgramFocusMove(const ProgramFocusMove&) = delete;
        ProgramFocusMove& operator=(const ProgramFocusMove&) = delete;

    private:
        SettingBinder& m_binder;
    };
    QCheckBox* check(int member) const;

    // SessionObserver
    void fieldChanged(WindowId window, int field) override;
    void checkChanged(int member) override;

    static QString toQt(const std::string& text) { return QString::fromStdString(text); }
    static std::string fromQt(const QString& text) { return text.toStdString(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showField(QLineEdit* edit, WindowId window, int field);

    Session& m_session;
    std::map<std::pair<WindowId, int>, QPointer<QLineEdit>> m_boxes;
    std::map<QObject*, std::pair<WindowId, int>> m_fieldOf;
    std::map<int, QPointer<QCheckBox>> m_checks;
    int m_programFocusMoves = 0;
};

// The colour of a background on screen; the system's window colour for Background::Window.
QColor BackgroundColour(Background background, const QPalette& palette);

}  // namespace hv::ui
