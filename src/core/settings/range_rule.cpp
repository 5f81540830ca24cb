// The range check of the switches and small codes, run on every change of their text.
#include "../numbers.h"
#include "../session.h"

namespace hv {

void Session::rangeRule(WindowId id, int field) {
    const RangeSpec& range = window(id).spec(field).range;
    const double v = LeadingNumber(window(id).text(field));
    if (v >= range.lower && v <= range.upper) return;
    m_platform.MsgBox(std::string(range.prompt), msg::OkOnly, std::string(range.title));
    // The main window's boxes are emptied (a nested change, which the empty text passes);
    // the weapon tuning switches keep what was typed.
    if (range.onRefusal == OnRefusal::Empty) Assign(id, field, std::string());
}

}  // namespace hv
