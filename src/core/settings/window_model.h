// The boxes of one window: their table rows and their current text, colour and enabled state.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../installation.h"
#include "field.h"

namespace hv {

struct FieldState {
    std::string text;
    Background background;
    bool enabled;
};

class WindowModel {
public:
    WindowModel(WindowId id, std::span<const FieldSpec> specs, const Installation& installation);

    WindowId id() const { return m_id; }
    int size() const { return static_cast<int>(m_specs.size()); }
    const FieldSpec& spec(int field) const { return m_specs[field]; }
    std::span<const FieldSpec> specs() const { return m_specs; }
    const FieldState& state(int field) const { return m_states[field]; }

    // The field with that control name, -1 when the window has none.
    int find(std::string_view control) const;
    // As find, for names the program itself uses: a missing name is a programming error.
    int at(std::string_view control) const;

    const std::string& text(int field) const { return m_states[field].text; }
    const std::string& text(std::string_view control) const { return text(at(control)); }

private:
    friend class Session;
    WindowId m_id;
    std::span<const FieldSpec> m_specs;
    std::vector<FieldState> m_states;
    std::unordered_map<std::string_view, int> m_byName;
};

}  // namespace hv
