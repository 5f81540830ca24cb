// The constant field tables of the three windows, for the file's line and key tables, which
// resolve their control names once and for all.
#pragma once

#include <span>
#include <string_view>

#include "../settings/field.h"

namespace hv {

std::span<const FieldSpec> FieldsOf(WindowId window);
// The index of a box in its window's table; a name the program itself uses must exist.
int FieldIndex(WindowId window, std::string_view control);

}  // namespace hv
