// Shared setup of the configuration-file tests: a fake machine with a Quake II folder, and
// the fixtures the build puts into the test program.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/session.h"
#include "fake_platform.h"
#include "fixtures.h"

namespace hv::test {

inline constexpr const char* kCfgPath = "C:\\QUAKE2\\HALVORIN\\server.cfg";

inline std::string ReadFixture(const std::string& name) {
    for (const EmbeddedFile& file : kFixtures) {
        if (file.name == name) return std::string(file.bytes);
    }
    throw std::invalid_argument("no fixture named " + name);
}

// The lines of a file's text, each without its CR LF; the text must end with CR LF.
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2) {
        lines.push_back(text.substr(start, p - start));
    }
    if (start != text.size()) lines.push_back("<unterminated>" + text.substr(start));
    return lines;
}

// A machine with C:\QUAKE2\HALVORIN, the way the start-up leaves the session: "Use Default" on
// and the folder picked.
struct ConfigFixture {
    FakePlatform platform;
    Session session{platform};

    ConfigFixture() {
        platform.addFolder("C:\\QUAKE2\\HALVORIN");
        session.SetIpCheck(true);
    }
    void pickFolder() {
        std::string error;
        session.SetDrive("c:", error);
        session.SetDirPath("C:\\QUAKE2\\HALVORIN", error);
    }
    const std::string& text(WindowId window, const char* control) const {
        return session.Text(window, control);
    }
    void set(WindowId window, const char* control, std::string value) {
        session.Assign(window, control, std::move(value));
    }
};

}  // namespace hv::test
