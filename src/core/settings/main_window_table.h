// The main window's 82 settings of its four pages and the file path box FFile.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "field.h"

namespace hv {

std::span<const FieldSpec> MainWindowFields();

inline constexpr std::array<std::string_view, 4> kMainPages = {
    "Quake II Settings", "Halvorin Settings", "Team Play", "Other Settings"};
// The page that is current when the main window is created.
inline constexpr int kMainInitialPage = 2;

}  // namespace hv
