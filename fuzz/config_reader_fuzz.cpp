// Feeds arbitrary bytes to the configuration file reader, the way File > Open reads a file.
// The first byte picks the size of the pieces the file arrives in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/config_file/config_file.h"
#include "core/session.h"
#include "fake_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hv::test::FakePlatform platform;
    platform.addFolder("C:\\QUAKE2\\HALVORIN");
    if (size > 0) {
        platform.readChunk = 1 + data[0] * 37u;
        ++data;
        --size;
    }
    const std::string path = "C:\\QUAKE2\\HALVORIN\\fuzz.cfg";
    platform.addFile(path, std::string(reinterpret_cast<const char*>(data), size));
    hv::Session session(platform);
    session.SetIpCheck(true);
    hv::ReadConfigFile(session, path);
    if (platform.openInputs != 0 || session.Loading_Qdir != 0) std::abort();
    // What was read must write out again.
    std::string text = hv::ConfigFileText(session);
    if (text.empty()) std::abort();
    return 0;
}
