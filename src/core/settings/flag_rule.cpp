// The flag groups' click rule: a check box writes its member box, and the group's total is
// rebuilt from the leading numbers of all its member texts.
#include "../numbers.h"
#include "../session.h"
#include "flag_tables.h"

namespace hv {

void Session::SetCheckState(int member, int state) {
    if (m_checks[member] == state) return;
    m_checks[member] = state;
    const auto observers = m_observers;
    for (SessionObserver* o : observers) o->checkChanged(member);
    flagClickRule(member);
}

void Session::flagClickRule(int member) {
    const FlagMemberRef ref = FlagMembers()[member];
    const FlagGroupSpec& group = FlagGroups()[ref.group];
    const FlagMemberSpec& spec = group.members[ref.member];
    Assign(WindowId::Form1, spec.memberBox,
           m_checks[member] == Checked ? std::to_string(spec.bit) : std::string("0"));

    // RecomputeGroupTotal: typed member texts count as their leading number.
    double sum = 0;
    for (const FlagMemberSpec& m : group.members) sum += LeadingNumber(m_Form1.text(m.memberBox));
    // A sum too large to write keeps the total's last text.
    if (auto text = FormatSum(sum)) Assign(WindowId::Form1, group.totalBox, std::move(*text));
}

}  // namespace hv
