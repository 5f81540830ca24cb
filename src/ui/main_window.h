// frmMain: the main window "Halvorin Launcher". Its frame (menus, the two dialog buttons, the
// current file box, the status bar) around the tab control with the four settings pages.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

#include "core/session.h"
#include "exit_animation_view.h"
#include "page_tabs.h"
#include "setting_binder.h"

namespace hv::ui {

class FlagDialog;
class TuningDialog;

// A push button whose caption wraps onto several lines, as the two dialog buttons' captions do.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString& text, int width, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect(int width) const;
    int m_width;
};

class MainWindow : public QMainWindow, public SessionObserver {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;

    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() const { return m_session; }
    SettingBinder& binder() { return m_binder; }
    PageTabs* tabs() const { return m_tabs; }
    // The two settings dialogs, made on the first press of their button; nullptr before.
    FlagDialog* flagDialog() const { return m_flagDialog.get(); }
    TuningDialog* tuningDialog() const { return m_tuningDialog.get(); }

    // Form_Load: run once, while the window is still hidden.
    void load();
    // The splash window handed over: show this window (or bring it to the front).
    void showFromSplash();
    // How the exit animation ends the program; by default the process ends at once.
    void setEndProgram(std::function<void()> endProgram);
    ExitAnimationView& animation() { return *m_animation; }

    // The frame's commands.
    void Command1_Click();
    void Command2_Click();
    void SSTab1_Click(int previousTab);
    void mnuHelpAbout_Click();
    void mnuFileExit_Click();

    // SessionObserver
    void currentPageChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The page keys, wherever the focus is in this window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    void buildMenus();
    void buildStatusBar();
    void refreshClock();
    void playCue(const char* cue);
    void userPickedPage(int page);

    Session& m_session;
    SettingBinder m_binder;
    PageTabs* m_tabs = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_time = nullptr;
    QTimer m_clock;
    std::unique_ptr<ExitAnimationView> m_animation;
    std::unique_ptr<FlagDialog> m_flagDialog;
    std::unique_ptr<TuningDialog> m_tuningDialog;
    bool m_userPageChange = false;
};

}  // namespace hv::ui
