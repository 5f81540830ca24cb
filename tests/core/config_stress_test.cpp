// The reader on bad input: random bytes, records at the length limit, unbalanced quotes, odd
// line ends, NUL and 0x80-0x9F bytes. It must end, close the file and leave every setting
// with a text its rules allow.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "config_support.h"
#include "core/config_file/config_file.h"
#include "core/config_file/keys.h"
#include "core/config_file/records.h"
#include "core/numbers.h"
#include "core/settings/flag_tables.h"

namespace hv::test {
namespace {

using W = WindowId;

// Deterministic everywhere: only the engine's raw output is used, never a distribution.
class Noise {
public:
    // The engine's sequence is fixed by its seed, so a failing round comes up again when the test
    // program is run again.
    explicit Noise(std::uint64_t seed) : m_engine(seed) {}
    // n is the divisor and must not be 0; the caller that passes a content size adds 1 for that
    // reason. The result lies in 0 to n - 1.
    std::uint64_t below(std::uint64_t n) { return m_engine() % n; }
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }

    // Any of the 256 byte values can turn up, so NUL, quotes, lone CR and LF and broken UTF-8 all
    // reach the reader.
    std::string bytes(size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(below(256));
        return s;
    }
    // Pieces of real lines glued with separators that the reader has to tell apart.
    std::string soup(size_t tokens) {
        // Built once, on the first call. It takes in the program's own key tables, so a key added
        // there is tried here without a change to this list.
        static const std::vector<std::string> vocabulary = [] {
            std::vector<std::string> v = {"set", "//", "// set", "hostname", "map", "setmaster",
                                          "qdir", "C:\\QUAKE2", "Z:\\", "IP", "10.0.0.1", "1",
                                          "0", "-1", "5", "1e9", "abc", "1x", "\"", "\"q w\"",
                                          "//Halvorin Launcher AUTO CONFIG SECTION - DO NOT Modify",
                                          " // Added by HV Launcher - Do NOT modify this section"};
            for (const auto& k : SettingKeys()) v.emplace_back(k.key);
            for (const auto& k : LauncherEntryKeys()) v.emplace_back(k.key);
            return v;
        }();
        // The blank stands three times among the 16 entries, so about 3 of 16 joints are a plain
        // blank and pieces often form a readable line. NUL needs the counted constructor, because
        // a "\0" literal would become an empty string.
        static const std::string separators[] = {" ", " ", " ", "  ", "\t", ",", "\r", "\n",
                                                 "\r\n", "\"", "/", "//", std::string(1, '\0'),
                                                 "\x80", "\x9f", "\x85"};
        std::string s;
        for (size_t i = 0; i < tokens; ++i) {
            s += vocabulary[below(vocabulary.size())];
            s += separators[below(std::size(separators))];
        }
        return s;
    }
    std::string longRecord() {
        // The length runs from 40 below the record limit to 39 above it, so records on both sides
        // of the limit come up.
        const size_t n = RecordCutter::kMaxRecord - 40 + below(80);
        std::string s = chance(50) ? "set hostname " : "// set IP ";
        // The filler is one huge word or one huge run of blanks.
        s += std::string(n - s.size(), chance(50) ? 'x' : ' ');
        // A single quote somewhere in the record opens a quoted text that nothing in the record
        // closes; it may also land in the leading words and spoil them.
        if (chance(30)) s[below(s.size())] = '"';
        return s;
    }

private:
    std::mt19937_64 m_engine;
};

// Checks what must hold after any read, good or bad. An ASSERT here leaves only this helper, so
// the caller has to ask HasFatalFailure itself.
void ExpectSettingsWhole(const Session& s) {
    EXPECT_EQ(s.Loading_Qdir, 0);
    for (W id : {W::frmMain, W::Form1, W::Form2}) {
        const WindowModel& window = s.window(id);
        for (int f = 0; f < window.size(); ++f) {
            const std::string& text = window.text(f);
            ASSERT_LE(text.size(), RecordCutter::kMaxRecord) << window.spec(f).control;
            const RangeSpec& range = window.spec(f).range;
            if (id == W::frmMain && window.spec(f).check == CheckKind::Range) {
                const double v = LeadingNumber(text);
                EXPECT_TRUE(v >= range.lower && v <= range.upper) << window.spec(f).control;
            }
        }
    }
    // The reader only ticks: each member box shows its check box, each total its members.
    const auto groups = FlagGroups();
    // The totals are added up again from the check boxes, independently of the texts the session
    // wrote.
    const auto members = FlagMembers();
    std::vector<std::uint32_t> totals(groups.size());
    for (int m = 0; m < static_cast<int>(members.size()); ++m) {
        const FlagMemberSpec& spec = groups[members[m].group].members[members[m].member];
        const int state = s.CheckState(m);
        // Grayed is ruled out too: no content may bring a check box into a third state.
        ASSERT_TRUE(state == Checked || state == Unchecked);
        EXPECT_EQ(s.Text(W::Form1, spec.memberBox),
                  state == Checked ? std::to_string(spec.bit) : "0");
        if (state == Checked) totals[members[m].group] += spec.bit;
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(s.Text(W::Form1, groups[g].totalBox), std::to_string(totals[g]));
    }
}

// Six kinds of content take turns over 240 rounds, 40 rounds each. Whether a read succeeds is left
// open; only the state it leaves is checked.
TEST(ConfigReaderStress, BadInputEndsClosesAndKeepsEverySettingWhole) {
    Noise noise(0x48564c61756e6368ull);
    FakePlatform platform;
    platform.addFolder("C:\\QUAKE2\\HALVORIN");
    // This session keeps what earlier files set, so damage that builds up over many reads shows
    // here and not in the fresh one.
    Session lasting(platform);  // reads every file, one after the other
    lasting.SetIpCheck(true);
    size_t total = 0;
    for (int round = 0; round < 240; ++round) {
        std::string content;
        switch (round % 6) {
            case 0: content = noise.bytes(noise.below(6000)); break;
            case 1: content = noise.soup(noise.below(1500)); break;
            case 2:
                content = noise.soup(20) + "\r\n" + noise.longRecord() + "\r\n" + noise.soup(50);
                break;
            // The long record is the very first one; in about half the cases no line end follows,
            // so it grows further into the soup.
            case 3: content = noise.longRecord() + (noise.chance(50) ? "\n" : "") + noise.soup(30); break;
            case 4: content = noise.soup(300) + noise.bytes(500) + noise.soup(300); break;
            // Zero to two quotes in front and one at the end vary the balance of quotes over the
            // whole file.
            default: content = std::string(noise.below(3), '"') + noise.soup(200) + "\""; break;
        }
        total += content.size();
        // Small pieces of 1 to 8 bytes split CR from LF and cut words and quotes between two
        // reads.
        platform.readChunk = 1 + noise.below(noise.chance(20) ? 8 : 9000);
        // About one round in ten breaks off the read after 0 to content.size() bytes; the largest
        // size_t stands for no failure.
        platform.failReadAfter =
            noise.chance(10) ? noise.below(content.size() + 1) : static_cast<size_t>(-1);
        const std::string path = "C:\\QUAKE2\\HALVORIN\\stress" + std::to_string(round) + ".cfg";
        platform.addFile(path, content);

        Session fresh(platform);
        fresh.SetIpCheck(true);
        for (Session* s : {&fresh, &lasting}) {
            platform.messages.clear();
            ReadConfigFile(*s, path);
            ASSERT_EQ(platform.openInputs, 0) << "round " << round;
            ExpectSettingsWhole(*s);
            // Stops at the first broken state, before later rounds bury it in follow-up failures.
            if (HasFatalFailure()) return;
        }
    }
    // Guards the test itself: if the generators shrank, the rounds would still pass but prove
    // little.
    EXPECT_GT(total, 1'000'000u);
}

}  // namespace
}  // namespace hv::test
