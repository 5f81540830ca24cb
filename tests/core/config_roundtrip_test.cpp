// A file written by the launcher and read back gives every setting back: writing again gives
// the same file.
#include <gtest/gtest.h>

#include "config_support.h"
#include "core/config_file/config_file.h"
#include "core/numbers.h"
#include "core/settings/flag_tables.h"

namespace hv::test {
namespace {

using W = WindowId;

constexpr const char* kQuakeFolder = "C:\\Program Files\\Quake2";
constexpr const char* kModFolder = "C:\\Program Files\\Quake2\\hvmod";

// Gives every setting the file carries a text of its own that no rule refuses.
void Personalise(Session& s) {
    for (W id : {W::frmMain, W::Form1, W::Form2}) {
        const WindowModel& window = s.window(id);
        for (int f = 0; f < window.size(); ++f) {
            const FieldSpec& spec = window.spec(f);
            if (spec.check == CheckKind::Critical || spec.check == CheckKind::Address) continue;
            if (id == W::Form1 && s.FindMemberTag(spec.tag) >= 0) continue;  // the ticks write them
            if (id == W::Form1 && spec.page != kStartingAmmoPage) continue;  // the totals
            std::string value = "v";
            value.append(std::to_string(static_cast<int>(id))).append("_").append(std::to_string(f));
            if (spec.check == CheckKind::Range) {
                const double initial = LeadingNumber(window.text(f));
                value = *FormatSum(initial == spec.range.upper ? spec.range.lower : spec.range.upper);
            }
            if (spec.check == CheckKind::Quoted || spec.check == CheckKind::QuotedShort) {
                value = std::string(1, '"').append(value).append(" with blanks\"");
            }
            s.Assign(id, f, value);
        }
    }
    s.Assign(W::frmMain, "FMS3", "master1.example master2.example");
    s.SetIpCheck(false);
    s.Assign(W::frmMain, "IP", "10.1.2.3");
    std::string error;
    s.SetDrive("c:", error);
    s.SetDirPath(kModFolder, error);
    // Every other flag ticked; those checked at the start stay so.
    for (int m = 0; m < static_cast<int>(FlagMembers().size()); m += 2) s.SetCheckState(m, Checked);
}

TEST(ConfigRoundTrip, FileReadBackAndWrittenAgainIsIdentical) {
    FakePlatform platform;
    platform.addFolder(kModFolder);
    platform.addFolder("C:\\QUAKE2\\HALVORIN");

    Session first(platform);
    first.SetIpCheck(true);
    Personalise(first);
    ASSERT_EQ(first.Text(W::frmMain, "QDIR"), kQuakeFolder);
    first.Assign(W::frmMain, "FFile", "C:\\QUAKE2\\HALVORIN\\first.cfg");
    std::string error;
    ASSERT_TRUE(Write_Config_File(first, error)) << error;
    const std::string written = platform.fileContent("C:\\QUAKE2\\HALVORIN\\first.cfg");
    ASSERT_EQ(CrLfLines(written).size(), 239u);

    for (size_t piece : {1u, 7u, 4096u}) {
        platform.readChunk = piece;
        platform.messages.clear();
        Session second(platform);
        second.SetIpCheck(true);
        ASSERT_TRUE(ReadConfigFile(second, "C:\\QUAKE2\\HALVORIN\\first.cfg"));
        EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].prompt;

        for (W id : {W::frmMain, W::Form1, W::Form2}) {
            for (int f = 0; f < first.window(id).size(); ++f) {
                if (id == W::frmMain && first.window(id).spec(f).control == "FFile") continue;
                EXPECT_EQ(second.window(id).text(f), first.window(id).text(f))
                    << first.window(id).spec(f).control;
            }
        }
        for (int m = 0; m < static_cast<int>(FlagMembers().size()); ++m) {
            EXPECT_EQ(second.CheckState(m), first.CheckState(m)) << m;
        }
        EXPECT_FALSE(second.ipCheck());
        EXPECT_EQ(second.DirPath(), kModFolder);

        second.Assign(W::frmMain, "FFile", "C:\\QUAKE2\\HALVORIN\\second.cfg");
        ASSERT_TRUE(Write_Config_File(second, error)) << error;
        EXPECT_EQ(platform.fileContent("C:\\QUAKE2\\HALVORIN\\second.cfg"), written);
    }
}

TEST(ConfigRoundTrip, DefaultFileReadRightAfterStartChangesNothing) {
    FakePlatform platform;
    platform.addFile(kCfgPath, ReadFixture("default.cfg"));
    Session session(platform);
    session.SetIpCheck(true);
    const std::string before = ConfigFileText(session);
    ASSERT_TRUE(ReadConfigFile(session, kCfgPath));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ConfigFileText(session), before);
    EXPECT_TRUE(session.ipCheck());  // the file has no address entry
}

}  // namespace
}  // namespace hv::test
