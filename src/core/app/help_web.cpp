// The help, web page and bug-report commands.
#include "help_web.h"

#include "command_support.h"
#include "program_folder.h"

namespace hv {
namespace {

// Turns installation settings into addresses for the shell to open, and starts the help viewer as
// a process. The three address commands build their address first; an empty one means the setting
// is missing, and OpenOrSayMissing then shows the given prompt and opens nothing. Only the help
// viewer's start has its result checked and a failure reported.
std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // A non-blank character exists by now, so the second search succeeds too: " ab\t" gives first
    // 1, last 2 and a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string WebAddress(const Installation& installation, std::string_view path) {
    const std::string host = TrimBlanks(installation.WebHost);
    if (host.empty()) return {};
    return "http://" + host + std::string(path);
}

// The shell's answer is not looked at: a missing browser or mail client shows nothing here.
void OpenOrSayMissing(Session& session, const std::string& address,
                      std::string_view missingPrompt) {
    Platform& platform = session.platform();
    if (address.empty()) {
        platform.MsgBox(std::string(missingPrompt), msg::OkOnly, std::string(kLauncherTitle));
        return;
    }
    std::string error;
    platform.ShellOpen(address, error);
}

}  // namespace

std::string DocsAddress(const Installation& installation) {
    return WebAddress(installation, "/halvorin/hvdocs.htm");
}

std::string HomePageAddress(const Installation& installation) {
    return WebAddress(installation, "/halvorin");
}

std::string BugReportMailto(const Installation& installation) {
    const std::string address = TrimBlanks(installation.BugReportAddress);
    if (address.empty()) return {};
    return "mailto:" + address;
}

void mnuHelpContents_Click(Session& session) {
    Platform& platform = session.platform();
    const std::string AppFilePath = Get_App_Path(platform) + std::string(kHelpFile);
    // The tail brings its own leading space, as the server's command line does.
    const CommandLine line{std::string(kHelpViewer), " " + AppFilePath};
    std::string error;
    if (!platform.StartProcess(line, error)) {
        ReportFailure(platform, "The help viewer " + line.program + " cannot be started for " +
                                    AppFilePath + ".",
                      error);
    }
}

void hvd_Click(Session& session) {
    OpenOrSayMissing(session, DocsAddress(session.installation()), kNoWebHostPrompt);
}

void mnuViewWebBrowser_Click(Session& session) {
    OpenOrSayMissing(session, HomePageAddress(session.installation()), kNoWebHostPrompt);
}

void bug_Click(Session& session) {
    OpenOrSayMissing(session, BugReportMailto(session.installation()), kNoBugAddressPrompt);
}

}  // namespace hv
