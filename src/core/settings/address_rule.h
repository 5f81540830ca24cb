// The server address check and the "Use Default" switch of the IP box.
#pragma once

#include <string>

#include "../platform.h"

namespace hv {

// Trims the blanks at both ends of address in place and tells whether it is an acceptable
// dotted address. Too short a text and a dot at the end are reported in a message box; every
// other fault gives false silently.
bool Valid_IP(Platform& platform, std::string& address);

}  // namespace hv
