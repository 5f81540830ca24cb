// The weapon tuning dialog Form2: "Location Damage / Weapons Firing Rates / Weapons Damage /
// Weapon Kickback".
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "field.h"

namespace hv {

inline constexpr std::string_view kTuningDialogCaption =
    "Location Damage / Weapons Firing Rates / Weapons Damage / Weapon Kickback";

std::span<const FieldSpec> TuningDialogFields();

// Where a section stands: three bands from top to bottom, divided by rules, and the column at
// the right that runs from the top rule down to the bottom edge beside the lower two bands.
// Sections that share a band stand side by side in table order, left to right.
enum class TuningBand : std::uint8_t { Top, Middle, Bottom, RightColumn };

// One section of the dialog: consecutive rows of TuningDialogFields(), column by column, each
// column filled from top to bottom. The heading is the rows' section (empty for the middle band).
struct TuningSectionSpec {
    std::string_view heading;
    TuningBand band;
    std::span<const int> columnRows;  // how many boxes each column holds, left to right
};

// The five sections in table order; their column sizes add up to the 27 rows.
std::span<const TuningSectionSpec> TuningSections();

}  // namespace hv
