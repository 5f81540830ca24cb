// The leading-number parse and one range-checked assignment, as typing runs them.
#include <benchmark/benchmark.h>

#include "core/numbers.h"
#include "core/session.h"
#include "fake_platform.h"

namespace {

void BM_LeadingNumber(benchmark::State& state) {
    const char* texts[] = {"1", "27910", " -0.5e3", "abc", "&HFF", "12abc"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hv::LeadingNumber(texts[i++ % std::size(texts)]));
    }
}
BENCHMARK(BM_LeadingNumber);

// Typing into a switch: each assignment runs the range check; the texts stay in range.
void BM_RangeCheckedAssignment(benchmark::State& state) {
    hv::test::FakePlatform platform;
    hv::Session session(platform);
    const int field = session.frmMain().at("FDM");
    bool one = false;
    for (auto _ : state) {
        session.Assign(hv::WindowId::frmMain, field, one ? "1" : "0");
        one = !one;
    }
}
BENCHMARK(BM_RangeCheckedAssignment);

}  // namespace
