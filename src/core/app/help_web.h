// Help > "&Contents", Help > "Halvorin Docs", View > "&Web Site" and Help > "&Report Bug":
// the help file in the help viewer, the two web pages and a bug-report mail through the shell.
#pragma once

#include <string>
#include <string_view>

#include "core/session.h"

namespace hv {

inline constexpr std::string_view kHelpFile = "hv.hlp";
inline constexpr std::string_view kHelpViewer = "winhlp32.exe";
inline constexpr std::string_view kNoWebHostPrompt =
    "This installation names no web host for the Halvorin pages (hvlaunch.ini in the program "
    "folder), so there is no page to open.";
inline constexpr std::string_view kNoBugAddressPrompt =
    "This installation names no address for bug reports (hvlaunch.ini in the program folder), "
    "so there is no one to write to.";

// The addresses from the installation's web host and bug-report address; empty when the
// installation gives none.
std::string DocsAddress(const Installation& installation);      // http://host/halvorin/hvdocs.htm
std::string HomePageAddress(const Installation& installation);  // http://host/halvorin
std::string BugReportMailto(const Installation& installation);  // mailto:address

// Starts winhlp32.exe with the program folder's hv.hlp; a failed start is reported.
void mnuHelpContents_Click(Session& session);
// Open the documentation page, the home page, a new mail to the bug-report address. A failed
// open shows nothing; a missing installation setting is said in a plain message instead.
void hvd_Click(Session& session);
void mnuViewWebBrowser_Click(Session& session);
void bug_Click(Session& session);

}  // namespace hv
