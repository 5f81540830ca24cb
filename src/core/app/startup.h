// The main window's load: the "Use Default" switch and the search for the Halvorin folder on
// drives C: to F:, which sets the folder pick of the "Quake II Settings" page.
#pragma once

#include <string_view>

#include "core/session.h"

namespace hv {

inline constexpr std::string_view kNoHalvorinDirectoryPrompt =
    "You do not have a Halvorin directory,\rinsure you point the right Halvorin directory";
inline constexpr std::string_view kNoHalvorinDirectoryTitle = "No Halvorin Directory";

// frmMain's Form_Load, run once before the main window is first shown. Probes all four
// folders, picks the first that lists an ordinary file, or tells the user and falls back to
// drive C:. FileFound keeps the C: probe's result (-1 found, 0 not).
void frmMain_Form_Load(Session& session);

}  // namespace hv
