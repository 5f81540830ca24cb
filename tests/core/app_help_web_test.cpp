// Help > Contents, the two web pages and the bug report.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/app/help_web.h"
#include "fake_platform.h"

namespace hv {
namespace {

// Checks the commands that leave the launcher: the help command starts a viewer process with the
// program folder's help file, while the two web commands and the bug report hand an address to the
// shell. The web and mail tests build their session from this installation, whose two settings
// supply the host and the mail address, and then read what the fake platform recorded. A viewer
// that can't start gives a critical message, a failed shell open gives none, and a blank setting
// gives a plain message and opens nothing.
Installation WithAddresses() {
    Installation installation;
    installation.WebHost = "www.halvorin.example";
    installation.BugReportAddress = "bugs@halvorin.example";
    return installation;
}

TEST(HelpContents, StartsTheHelpViewerWithTheProgramFoldersHelpFile) {
    test::FakePlatform platform;
    platform.executablePath = "C:\\QUAKE2\\HVLaunch.exe";
    Session session(platform);
    mnuHelpContents_Click(session);
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].line.program, "winhlp32.exe");
    EXPECT_EQ(platform.started[0].line.text(), "winhlp32.exe C:\\QUAKE2\\hv.hlp");
    EXPECT_TRUE(platform.listed.empty());  // the viewer reports a missing file itself
    EXPECT_TRUE(platform.messages.empty());
}

TEST(HelpContents, AHostWithoutAHelpViewerGetsTheReason) {
    test::FakePlatform platform;
    platform.executablePath = "C:\\Program Files\\HV\\HVLaunch.exe";
    platform.failProcessStart = true;
    Session session(platform);
    mnuHelpContents_Click(session);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].style, msg::Critical);
    EXPECT_EQ(platform.messages[0].title, "Halvorin Launcher");
    EXPECT_NE(platform.messages[0].prompt.find("C:\\Program Files\\HV\\hv.hlp"), std::string::npos);
    // The prompt has to carry both the help file's path and the platform's own reason; each is
    // searched for separately, so the wording around them stays free.
    EXPECT_NE(platform.messages[0].prompt.find("The program cannot be started."),
              std::string::npos);
}

TEST(WebAndMail, OpenTheInstallationsAddressesThroughTheShell) {
    test::FakePlatform platform;
    Session session(platform, WithAddresses());
    hvd_Click(session);
    mnuViewWebBrowser_Click(session);
    bug_Click(session);
    EXPECT_EQ(platform.opened, (std::vector<std::string>{
                                   "http://www.halvorin.example/halvorin/hvdocs.htm",
                                   "http://www.halvorin.example/halvorin",
                                   "mailto:bugs@halvorin.example",
                               }));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.started.empty());
}

TEST(WebAndMail, AFailedOpenShowsNothing) {
    test::FakePlatform platform;
    platform.failShellOpen = true;
    Session session(platform, WithAddresses());
    hvd_Click(session);
    mnuViewWebBrowser_Click(session);
    bug_Click(session);
    EXPECT_TRUE(platform.messages.empty());
}

TEST(WebAndMail, AMissingSettingIsSaidInsteadOfOpeningAnEmptyAddress) {
    const struct {
        const char* command;
        std::function<void(Session&)> run;
        // Chooses which setting is blanked and which prompt is expected: true for the two web
        // pages, false for the mail address.
        bool needsHost;
    } commands[] = {
        {"hvd", hvd_Click, true},
        {"mnuViewWebBrowser", mnuViewWebBrowser_Click, true},
        {"bug", bug_Click, false},
    };
    for (const auto& c : commands) {
        // Two blanks must count as missing just as an empty text does; a plain test for emptiness
        // would let the second value through and open an address without a host.
        for (const char* missing : {"", "  "}) {
            // Starts from a full installation each time, so only the setting this command needs is
            // blanked.
            Installation installation = WithAddresses();
            (c.needsHost ? installation.WebHost : installation.BugReportAddress) = missing;
            test::FakePlatform platform;
            Session session(platform, installation);
            c.run(session);
            EXPECT_TRUE(platform.opened.empty()) << c.command;
            ASSERT_EQ(platform.messages.size(), 1u) << c.command;
            EXPECT_EQ(platform.messages[0].style, msg::OkOnly);
            EXPECT_EQ(platform.messages[0].prompt,
                      c.needsHost ? kNoWebHostPrompt : kNoBugAddressPrompt);
        }
    }
    // The other setting missing does not matter.
    test::FakePlatform platform;
    Installation installation = WithAddresses();
    installation.WebHost.clear();
    Session session(platform, installation);
    bug_Click(session);
    EXPECT_EQ(platform.opened, std::vector<std::string>{"mailto:bugs@halvorin.example"});
}

}  // namespace
}  // namespace hv
