// The weapon tuning dialog Form2: "Location Damage / Weapons Firing Rates / Weapons Damage /
// Weapon Kickback".
#pragma once

#include <span>
#include <string_view>

#include "field.h"

namespace hv {

inline constexpr std::string_view kTuningDialogCaption =
    "Location Damage / Weapons Firing Rates / Weapons Damage / Weapon Kickback";

std::span<const FieldSpec> TuningDialogFields();

}  // namespace hv
