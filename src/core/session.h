// One run of the launcher: the settings of its three windows, their rules, and the program-wide
// state that the commands share. Views observe it; they hold no value of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installation.h"
#include "platform.h"
#include "settings/field.h"
#include "settings/window_model.h"

namespace hv {

// Told of every change the model makes, whatever made it.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    virtual void fieldChanged(WindowId /*window*/, int /*field*/) {}  // text, colour or enabled
    virtual void checkChanged(int /*member*/) {}  // a flag check box's state
    virtual void ipCheckChanged() {}
    virtual void folderPickChanged() {}  // the drive list's drive or the directory list's path
    virtual void currentPageChanged() {}  // the main window's current tab page
    virtual void flagPageChanged() {}     // the flag dialog's current tab page
};

// Check box states.
inline constexpr int Unchecked = 0;
inline constexpr int Checked = 1;
inline constexpr int Grayed = 2;

class Session {
public:
    explicit Session(Platform& platform, Installation installation = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Platform& platform() const { return m_platform; }
    const Installation& installation() const { return m_installation; }

    void addObserver(SessionObserver* observer);
    void removeObserver(SessionObserver* observer);

    // The three windows' boxes. The dialogs exist from the start with their initial values.
    const WindowModel& window(WindowId id) const;
    const WindowModel& frmMain() const { return m_frmMain; }
    const WindowModel& Form1() const { return m_Form1; }
    const WindowModel& Form2() const { return m_Form2; }

    const std::string& Text(WindowId window, std::string_view control) const;

    // Assigning a box's text, typed or by the program, runs the box's change rule inside the
    // assignment (range check, colour rule). Assigning the text it already holds is no change.
    // A change of a setting (a box with a Tag) makes the work unsaved.
    void Assign(WindowId window, int field, std::string text);
    void Assign(WindowId window, std::string_view control, std::string text);
    // The user moved the focus out of the box: runs its leave rule (quoting, address check).
    void Leave(WindowId window, int field);
    void SetBackground(WindowId window, int field, Background background);

    // "Use Default" (ipCheck) and the address it sets aside.
    bool ipCheck() const { return m_ipCheck; }
    void SetIpCheck(bool on);  // runs ipCheck_Click when the value changes
    const std::string& SavedIP() const { return m_savedIP; }

    // The folder pick: drive list Drive2 and directory list Dir2.
    const std::string& Drive() const { return m_drive; }      // "c:"
    const std::string& DirPath() const { return m_dirPath; }  // as the platform reports it
    // Sets the drive list's drive from the first letter of drive; runs Drive2_Change when the
    // drive changes. False (error set) when the drive cannot be read: the pick stays.
    bool SetDrive(const std::string& drive, std::string& error);
    // Points the directory list at path; runs Dir2_Change when its path changes. False (error
    // set) when the folder cannot be read: the pick stays.
    bool SetDirPath(const std::string& path, std::string& error);
    int Loading_Qdir = 0;

    // The flag dialog's check boxes, by index into FlagMembers().
    int CheckState(int member) const { return m_checks[member]; }
    // Runs the check box's click rule when the state changes.
    void SetCheckState(int member, int state);
    // The member index of a check box name ("Check45"), -1 when there is none.
    int FindCheckBox(std::string_view checkBox) const;
    // The member index of a member box's Tag ("weapon_bfg"), -1 when there is none.
    int FindMemberTag(std::string_view tag) const;

    // Tab pages.
    int CurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int page);
    void ShowFirstTab() { SetCurrentPage(0); }
    int FlagDialogPage() const { return m_flagPage; }
    void SetFlagDialogPage(int page);

    // Program-wide state of the commands. ConfigSaved is 1 from a complete write of the file
    // until the next change of a setting.
    int ConfigSaved = 0;
    std::string SaveAsPath;
    int FileFound = 0;
    int BannerFrame = 0;

    // The address check of the IP box (IP_Validate): checks a copy of the box's text.
    void IP_Validate();

private:
    WindowModel& mutableWindow(WindowId id);
    void notifyField(WindowId window, int field);
    void runChangeRule(WindowId window, int field);
    void runLeaveRule(WindowId window, int field);
    void rangeRule(WindowId window, int field);
    void criticalColourRule(WindowId window, int field);
    void ipCheck_Click();
    void Dir2_Change();
    void flagClickRule(int member);

    Platform& m_platform;
    Installation m_installation;
    WindowModel m_frmMain;
    WindowModel m_Form1;
    WindowModel m_Form2;
    std::vector<SessionObserver*> m_observers;

    bool m_ipCheck = false;
    std::string m_savedIP;
    std::string m_drive;
    std::string m_dirPath;
    std::vector<int> m_checks;
    int m_currentPage;
    int m_flagPage;
};

}  // namespace hv
