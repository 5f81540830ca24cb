// Settings of the installation, not values of the program: they come from the installation
// file beside the program. Every one of them is empty when the installation gives none.
#pragma once

#include <string>

namespace hv {

struct Installation {
    std::string RconPassword;      // initial remote-console password of FRCON2
    std::string MasterServers;     // initial master-server list of FMS3, blank separated
    std::string WebHost;           // host of the home page and the documentation page
    std::string BugReportAddress;  // recipient of a bug report
};

}  // namespace hv
