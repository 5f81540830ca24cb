/*
 * Builds the run-time state of a window from its field table, with table rows, states and name
 * lookup sharing one index. The rows are viewed, not copied, so the table must outlive the model.
 */
#include "window_model.h"

#include <cstdlib>

namespace hv {

WindowModel::WindowModel(WindowId id, std::span<const FieldSpec> specs,
                         const Installation& installation)
    : m_id(id), m_specs(specs) {
    m_states.reserve(specs.size());
    for (int i = 0; i < static_cast<int>(specs.size()); ++i) {
        const FieldSpec& s = specs[i];
        std::string initial(s.initialText);
        if (s.initial == Initial::RconPassword) initial = installation.RconPassword;
        if (s.initial == Initial::MasterServers) initial = installation.MasterServers;
        m_states.push_back(FieldState{std::move(initial), s.background, s.enabled});
        // emplace keeps the first row when a control name occurs twice.
        m_byName.emplace(s.control, i);
    }
}

int WindowModel::find(std::string_view control) const {
    auto it = m_byName.find(control);
    return it == m_byName.end() ? -1 : it->second;
}

int WindowModel::at(std::string_view control) const {
    int i = find(control);
    if (i < 0) std::abort();
    return i;
}

}  // namespace hv
