// A file written by the launcher and read back gives every setting back: writing again gives
// the same file, for the default state, a hand-made one and many generated ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "config_support.h"
#include "core/config_file/config_file.h"
#include "core/config_file/keys.h"
#include "core/numbers.h"
#include "core/settings/flag_tables.h"

namespace hv::test {
namespace {

using W = WindowId;

constexpr const char* kQuakeFolder = "C:\\Program Files\\Quake2";
constexpr const char* kModFolder = "C:\\Program Files\\Quake2\\hvmod";

// Runs give(window, field) for every box the file carries whose text the user types: not
// the folder fields, the file path and the address (each has its own way in), nor the flag
// members and totals, which follow the ticks.
template <typename Give>
void ForEachTypedBox(Session& s, Give give) {
    for (W id : {W::frmMain, W::Form1, W::Form2}) {
        const WindowModel& window = s.window(id);
        for (int f = 0; f < window.size(); ++f) {
            const FieldSpec& spec = window.spec(f);
            if (spec.check == CheckKind::Critical || spec.check == CheckKind::Address) continue;
            if (id == W::Form1 && s.FindMemberTag(spec.tag) >= 0) continue;  // the ticks write them
            if (id == W::Form1 && spec.page != kStartingAmmoPage) continue;  // the totals
            give(id, f);
        }
    }
}

// Gives every setting the file carries a text of its own that no rule refuses.
void Personalise(Session& s) {
    ForEachTypedBox(s, [&](W id, int f) {
        const WindowModel& window = s.window(id);
        const FieldSpec& spec = window.spec(f);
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
    });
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

// Makes states the windows can reach, from a seed: texts of every kind in every box the file
// carries, each flag ticked or not, the address on or off, a folder pick or none. Unquoted
// texts hold no blank or comma and no word the reader takes for a name, since the reader cuts
// values into words by design.
class StateGenerator {
public:
    explicit StateGenerator(unsigned seed) : m_rng(seed) {}

    void fill(Session& s) {
        ForEachTypedBox(s, [&](W id, int f) { s.Assign(id, f, valueFor(s.window(id).spec(f))); });
        for (int m = 0; m < static_cast<int>(FlagMembers().size()); ++m) {
            s.SetCheckState(m, chance(2) ? Checked : Unchecked);
        }
        switch (pick(3)) {
            case 0: s.SetIpCheck(true); break;
            case 1: s.SetIpCheck(false); s.Assign(W::frmMain, "IP", address()); break;
            default: s.SetIpCheck(false); s.Assign(W::frmMain, "IP", ""); break;
        }
        const char* folders[] = {"C:\\QUAKE2\\HALVORIN", "C:\\Program Files\\Quake 2\\hvmod",
                                 "D:\\games\\q2  old\\baseq2"};
        if (const size_t f = pick(4); f < std::size(folders)) {
            std::string error;
            s.SetDrive(std::string(folders[f], 2), error);
            s.SetDirPath(folders[f], error);
        }
    }

private:
    bool chance(unsigned n) { return pick(n) == 0; }
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_rng); }

    std::string word(size_t maxLength) {
        static const std::string kChars =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
            "._-:;!?@#$%^&*()[]{}+=<>|~'\\/";
        for (;;) {
            std::string w;
            const size_t n = 1 + pick(maxLength ? std::min<size_t>(maxLength, 12) : 12);
            while (w.size() < n) {
                if (chance(20)) {
                    w += "\xC3\xA9";  // a letter beyond ASCII
                } else {
                    w += kChars[pick(kChars.size())];
                }
            }
            const bool taken = FindSettingKey(w) || FindLauncherEntryKey(w) || w == "set" ||
                               w == "map" || w == "hostname";
            if (!taken && w.find("//") == std::string::npos) return w;  // a comment
        }
    }
    std::string valueFor(const FieldSpec& spec) {
        if (chance(15)) return "";
        if (spec.check == CheckKind::Range) {
            // Mostly inside the range; outside, a refused value leaves the box as its rule says.
            if (chance(6)) return word(spec.maxLength);
            const double span = spec.range.upper - spec.range.lower;
            const double v = spec.range.lower + double(pick(size_t(std::min(span, 1e6)) + 1));
            return *FormatSum(v);
        }
        const bool quoted =
            spec.check == CheckKind::Quoted || spec.check == CheckKind::QuotedShort;
        if (quoted && chance(2)) {
            return '"' + word(6) + ' ' + word(6) + "  " + word(6) + '"';
        }
        if (spec.control == "FMS3") return word(20) + ' ' + word(20);  // the whole rest of its line
        return word(spec.maxLength);
    }
    std::string address() {
        return std::to_string(pick(256)) + '.' + std::to_string(pick(256)) + '.' +
               std::to_string(pick(256)) + '.' + std::to_string(pick(256));
    }

    std::mt19937 m_rng;
};

TEST(ConfigRoundTrip, GeneratedStatesComeBackAsTheyWereWritten) {
    FakePlatform platform;
    platform.addFolder("C:\\QUAKE2\\HALVORIN");
    platform.addFolder("C:\\Program Files\\Quake 2\\hvmod");
    platform.addFolder("D:\\games\\q2  old\\baseq2");
    int withAddress = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Session first(platform);
        first.SetIpCheck(true);  // as the start-up leaves it
        StateGenerator(seed).fill(first);
        first.Assign(W::frmMain, "FFile", "C:\\first.cfg");
        std::string error;
        ASSERT_TRUE(Write_Config_File(first, error)) << error;
        const std::string written = platform.fileContent("C:\\first.cfg");
        withAddress += CrLfLines(written).size() == 239u;

        Session second(platform);
        second.SetIpCheck(true);
        ASSERT_TRUE(ReadConfigFile(second, "C:\\first.cfg")) << "seed " << seed;
        second.Assign(W::frmMain, "FFile", "C:\\second.cfg");
        ASSERT_TRUE(Write_Config_File(second, error)) << error;
        const auto a = CrLfLines(written);
        const auto b = CrLfLines(platform.fileContent("C:\\second.cfg"));
        ASSERT_EQ(a.size(), b.size()) << "seed " << seed;
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(b[i], a[i]) << "seed " << seed << ", line " << i + 1;
        }
    }
    EXPECT_GT(withAddress, 50);  // the address entry on and off both came up
    EXPECT_LT(withAddress, 250);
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
