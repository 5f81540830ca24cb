// Save and Open as the user gets them: the same writer and reader as the in-memory benchmarks,
// through the real host platform on a folder of the disk (path look-up through the drive map,
// Windows-1252 encoding, the atomic replace with its flush, and the decoding on reading back).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "../config_fixture.h"
#include "core/config_file/config_file.h"
#include "host/host_platform.h"

namespace {

// The host platform, with its message boxes counted: a timed read must raise none.
class CountingHost : public hv::host::HostPlatform {
public:
    using HostPlatform::HostPlatform;
    int messages = 0;
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        ++messages;
        return HostPlatform::MsgBox(prompt, style, title);
    }
};

// Drive C: is a fresh folder below the current one (the build folder, a real disk), which
// holds C:\QUAKE2\HALVORIN. HV_BENCH_DIR names another parent.
struct HostSession {
    QTemporaryDir dir{QDir(qEnvironmentVariable("HV_BENCH_DIR", QDir::currentPath()))
                          .filePath(QStringLiteral("hv-bench-XXXXXX"))};
    std::unique_ptr<CountingHost> platform;
    std::unique_ptr<hv::Session> session;

    HostSession() {
        QDir(dir.path()).mkpath(QStringLiteral("quake2/halvorin"));
        QFile(dir.filePath(QStringLiteral("quake2/halvorin/pak0.pak"))).open(QIODevice::WriteOnly);
        platform = std::make_unique<CountingHost>(
            hv::Installation{}, std::vector<hv::host::DriveMap::Drive>{{'c', dir.path()}},
            QDir::rootPath());
        session = std::make_unique<hv::Session>(*platform, platform->installation());
        hv::bench::PrepareSession(*session);
    }
    qint64 size(const char* name) const {
        return QFileInfo(dir.filePath(QStringLiteral("quake2/halvorin/") +
                                      QString::fromLatin1(name)))
            .size();
    }
};

void BM_SaveThroughHost(benchmark::State& state) {
    HostSession host;
    if (!host.dir.isValid()) return state.SkipWithError("no temporary folder");
    std::string error;
    for (auto _ : state) {
        if (!hv::Write_Config_File(*host.session, error)) return state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(state.iterations() * host.size("server.cfg"));
}
BENCHMARK(BM_SaveThroughHost)->Repetitions(9)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)->UseRealTime();

// Two files written by the launcher read in turn, so that every setting changes on each read.
void BM_OpenThroughHost(benchmark::State& state) {
    HostSession host;
    if (!host.dir.isValid()) return state.SkipWithError("no temporary folder");
    std::string error;
    hv::Write_Config_File(*host.session, error);
    hv::bench::ChangeForSecondFile(*host.session);
    if (!hv::Write_Config_File(*host.session, error)) return state.SkipWithError(error.c_str());
    bool which = false;
    for (auto _ : state) {
        which = !which;
        if (!hv::ReadConfigFile(*host.session,
                                which ? hv::bench::kFirstFile : hv::bench::kSecondFile)) {
            return state.SkipWithError("a file could not be read");
        }
    }
    if (host.platform->messages != 0) state.SkipWithError("the reads raised messages");
    state.SetBytesProcessed(state.iterations() * host.size("server.cfg"));
}
BENCHMARK(BM_OpenThroughHost)->Repetitions(9)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Qt's file classes want an application object; no window is shown.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
