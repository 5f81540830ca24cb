// The session's plumbing: the windows, assignment and the dispatch to each box's rules.
#include "session.h"

#include <algorithm>
#include <cstdlib>

#include "settings/flag_tables.h"
#include "settings/main_window_table.h"
#include "settings/tuning_table.h"

namespace hv {

// Members are initialised in the order of their declaration, so m_installation must be declared
// before the three windows. They are given the member because the parameter has been moved from.
Session::Session(Platform& platform, Installation installation)
    : m_platform(platform),
      m_installation(std::move(installation)),
      m_frmMain(WindowId::frmMain, MainWindowFields(), m_installation),
      m_Form1(WindowId::Form1, FlagDialogFields(), m_installation),
      m_Form2(WindowId::Form2, TuningDialogFields(), m_installation),
      m_currentPage(kMainInitialPage),
      m_flagPage(kFlagInitialPage) {
    const auto groups = FlagGroups();
    // m_checks gets one entry per flag member in the order of FlagMembers(), so an index from
    // FindCheckBox or FindMemberTag also fits m_checks.
    for (const FlagMemberRef& ref : FlagMembers()) {
        m_checks.push_back(groups[ref.group].members[ref.member].checkedAtStart ? Checked
                                                                                : Unchecked);
    }
}

// Only the pointer is kept: an observer must remove itself before it is destroyed while the
// session lives on. One added twice is told twice, and a single removal drops both entries.
void Session::addObserver(SessionObserver* observer) { m_observers.push_back(observer); }

void Session::removeObserver(SessionObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

const WindowModel& Session::window(WindowId id) const {
    switch (id) {
        case WindowId::frmMain: return m_frmMain;
        case WindowId::Form1: return m_Form1;
        case WindowId::Form2: return m_Form2;
    }
    std::abort();
}

WindowModel& Session::mutableWindow(WindowId id) {
    // Shares the switch of window(). Casting const away is valid because this method is not const,
    // so the models belong to a session that can be changed.
    return const_cast<WindowModel&>(window(id));
}

const std::string& Session::Text(WindowId id, std::string_view control) const {
    return window(id).text(control);
}

void Session::notifyField(WindowId id, int field) {
    // Observers may remove themselves while being told.
    const auto observers = m_observers;
    // An observer that another one removes during this loop is still in the copy and still told,
    // so it must stay alive until the loop ends.
    for (SessionObserver* o : observers) o->fieldChanged(id, field);
}

void Session::Assign(WindowId id, int field, std::string text) {
    FieldState& state = mutableWindow(id).m_states[field];
    // Assigning the same text does nothing at all: ConfigSaved stays, no observer is told and no
    // rule runs.
    if (state.text == text) return;
    state.text = std::move(text);
    // A setting that differs from what the last write put in the file is unsaved work again;
    // FFile, which is no setting, is not.
    if (!window(id).spec(field).tag.empty()) ConfigSaved = 0;
    // The text is stored and ConfigSaved settled before observers are told, and the rule runs
    // last. Observers thus see the new text with its old background first; a background changed
    // through SetBackground brings a second notice.
    notifyField(id, field);
    runChangeRule(id, field);
}

void Session::Assign(WindowId id, std::string_view control, std::string text) {
    Assign(id, window(id).at(control), std::move(text));
}

void Session::SetBackground(WindowId id, int field, Background background) {
    FieldState& state = mutableWindow(id).m_states[field];
    if (state.background == background) return;
    state.background = background;
    notifyField(id, field);
}

void Session::runChangeRule(WindowId id, int field) {
    switch (window(id).spec(field).check) {
        case CheckKind::Range: rangeRule(id, field); break;
        case CheckKind::Critical: criticalColourRule(id, field); break;
        // The other kinds have no rule on a change; Leave goes through runLeaveRule instead.
        default: break;
    }
}

void Session::Leave(WindowId id, int field) { runLeaveRule(id, field); }

namespace {

// The member index whose row holds name in the given column, -1 when none does.
int FindMember(std::string_view FlagMemberSpec::*column, std::string_view name) {
    const auto groups = FlagGroups();
    const auto members = FlagMembers();
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        if (groups[members[i].group].members[members[i].member].*column == name) return i;
    }
    return -1;
}

}  // namespace

int Session::FindCheckBox(std::string_view checkBox) const {
    return FindMember(&FlagMemberSpec::checkBox, checkBox);
}

int Session::FindMemberTag(std::string_view tag) const {
    return FindMember(&FlagMemberSpec::memberTag, tag);
}

void Session::SetCurrentPage(int page) {
    // Setting the current page again tells nobody, so an observer that sets the same page from its
    // notice starts no endless round.
    if (page == m_currentPage) return;
    m_currentPage = page;
    const auto observers = m_observers;
    for (SessionObserver* o : observers) o->currentPageChanged();
}

void Session::SetFlagDialogPage(int page) {
    if (page == m_flagPage) return;
    // Stored before the notice, so an observer that reads the page gets the new one.
    m_flagPage = page;
    const auto observers = m_observers;
    for (SessionObserver* o : observers) o->flagPageChanged();
}

}  // namespace hv
