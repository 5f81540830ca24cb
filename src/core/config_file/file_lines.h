// The lines of the configuration file the launcher writes, one row per line in file order.
// Setting lines name their box; the name written is that box's Tag from its own table row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "../settings/field.h"

namespace hv {

inline constexpr std::string_view kAutoConfigMarker =
    "//Halvorin Launcher AUTO CONFIG SECTION - DO NOT Modify";
inline constexpr std::string_view kLauncherSectionEnd = "// End HV Launcher Section";
// Follows the value of a launcher-section entry at once; it begins with its blank.
inline constexpr std::string_view kAddedByTrailer =
    " // Added by HV Launcher - Do NOT modify this section";

enum class LineKind : std::uint8_t {
    Fixed,             // the row's text, nothing else
    Empty,             // no character before the line end
    Setting,           // "set", Tag, value
    Command,           // Tag, value (hostname, setmaster, map)
    Entry,             // "// set", Tag, value
    EntryWithTrailer,  // as Entry, then kAddedByTrailer
};

struct FileLine {
    LineKind kind;
    WindowId window = WindowId::frmMain;
    std::string_view name;     // setting lines: the box's control name; fixed lines: the text
    bool onlyWhenSet = false;  // written only when the box is not empty (the address entry)
};

// The 239 rows, the address entry included.
std::span<const FileLine> FileLines();

}  // namespace hv
