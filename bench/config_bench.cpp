// The configuration file: writing the whole file, reading it back, and reading long
// hand-written scripts (time per MB, memory that does not grow with the file).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#define HV_HAVE_RUSAGE 1
#endif

#include "core/config_file/config_file.h"
#include "core/session.h"
#include "config_fixture.h"
#include "fake_platform.h"

namespace {

using hv::WindowId;
using hv::bench::kFirstFile;
using hv::bench::kSecondFile;

long PeakRssKb() {
#ifdef HV_HAVE_RUSAGE
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return 0;
#endif
}

void Prepare(hv::test::FakePlatform& platform, hv::Session& session) {
    platform.addFolder("C:\\QUAKE2\\HALVORIN");
    hv::bench::PrepareSession(session);
}

void BM_WriteConfigFile(benchmark::State& state) {
    hv::test::FakePlatform platform;
    hv::Session session(platform);
    Prepare(platform, session);
    std::string error;
    for (auto _ : state) {
        if (!hv::Write_Config_File(session, error)) state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(state.iterations() * platform.fileContent(kFirstFile).size());
}
BENCHMARK(BM_WriteConfigFile)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Reads two files written by the launcher in turn, so that every setting changes on each read.
void BM_ReadConfigFile(benchmark::State& state) {
    hv::test::FakePlatform platform;
    hv::Session session(platform);
    Prepare(platform, session);
    std::string error;
    hv::Write_Config_File(session, error);
    hv::bench::ChangeForSecondFile(session);
    hv::Write_Config_File(session, error);
    const size_t messagesBefore = platform.messages.size();
    bool which = false;
    for (auto _ : state) {
        which = !which;
        hv::ReadConfigFile(session, which ? kFirstFile : kSecondFile);
    }
    // Every timed read is a clean one: a range message would be timed instead of the read.
    if (platform.messages.size() != messagesBefore) {
        state.SkipWithError(("the reads raised " +
                             std::to_string(platform.messages.size() - messagesBefore) +
                             " messages, first: " + platform.messages[messagesBefore].prompt)
                                .c_str());
    }
    state.SetBytesProcessed(state.iterations() * platform.fileContent(kFirstFile).size());
}
BENCHMARK(BM_ReadConfigFile)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A hand-written script of about 1 MB, lines cycling through changing values.
std::string ScriptBlock() {
    std::string s;
    for (int i = 0; s.size() < (1u << 20); ++i) {
        const std::string n = std::to_string(i % 97);
        s += "// server script, part " + std::to_string(i) + "\r\n";
        s += "hostname \"Fun Server " + n + "\"\r\n";
        s += "set maxclients " + std::to_string(8 + i % 9) + "\r\n";
        s += "set timelimit " + n + " // minutes\r\n";
        s += "set fraglimit " + n + "\r\n";
        s += "set sv_gravity 800\r\n";
        s += "set deathmatch " + std::to_string(i % 2) + "\r\n";
        s += "set intro_song misc/song" + n + ".wav\r\n";
        s += "set rcon_password \"secret " + n + "\"\r\n";
        s += "  set sg_damage " + n + ", set mg_damage " + n + "\r\n";
        s += "// set df_fixed_fov " + std::to_string(i % 2) + "\r\n";
        s += "// set sa_shells " + n + "\r\n";
        s += "exec maps.cfg\r\n";
        s += "\r\n";
        s += "map q2dm" + std::to_string(1 + i % 8) + "\r\n";
    }
    return s;
}

// Hands out a file of any size in 64 KB pieces, cycling through one block, so that the
// memory the reader uses is all that can grow with the file.
class ScriptInput : public hv::TextInput {
public:
    ScriptInput(const std::string& block, size_t total) : m_block(block), m_left(total) {}
    bool read(std::string& chunk) override {
        if (m_left == 0) return false;
        const size_t n = std::min({size_t{1} << 16, m_left, m_block.size() - m_pos});
        chunk.append(m_block, m_pos, n);
        m_pos = (m_pos + n) % m_block.size();
        m_left -= n;
        return true;
    }
    bool failed() const override { return false; }

private:
    const std::string& m_block;
    size_t m_left;
    size_t m_pos = 0;
};

class ScriptPlatform : public hv::test::FakePlatform {
public:
    std::string block = ScriptBlock();
    size_t size = 0;
    std::unique_ptr<hv::TextInput> OpenTextInput(const std::string&, std::string&) override {
        return std::make_unique<ScriptInput>(block, size);
    }
};

void BM_ReadHandWrittenScript(benchmark::State& state) {
    ScriptPlatform platform;
    platform.size = static_cast<size_t>(state.range(0)) << 20;
    hv::Session session(platform);
    Prepare(platform, session);
    const long rssBefore = PeakRssKb();
    for (auto _ : state) hv::ReadConfigFile(session, kFirstFile);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(platform.size));
    state.counters["time_per_MB"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_rss_growth_KB"] = static_cast<double>(PeakRssKb() - rssBefore);
    state.counters["messages"] = static_cast<double>(platform.messages.size());
}
BENCHMARK(BM_ReadHandWrittenScript)->Arg(1)->Arg(50)->Repetitions(3)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
