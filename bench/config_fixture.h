// The sessions the configuration benchmarks write and read: one as a user leaves it, and the
// changes that make a second file differ in every setting while every value stays one the
// settings take (a refused value would time the range message instead of the read).
#pragma once

#include <string>

#include "core/session.h"

namespace hv::bench {

inline constexpr const char* kFirstFile = "C:\\QUAKE2\\HALVORIN\\server.cfg";
inline constexpr const char* kSecondFile = "C:\\QUAKE2\\HALVORIN\\second.cfg";

// Folder picked, an address, a few flags ticked, FFile the first file. The platform must hold
// C:\QUAKE2\HALVORIN.
inline void PrepareSession(Session& session) {
    std::string error;
    session.SetDrive("c:", error);
    session.SetDirPath("C:\\QUAKE2\\HALVORIN", error);
    session.SetIpCheck(false);
    session.Assign(WindowId::frmMain, "IP", "192.168.0.10");
    session.Assign(WindowId::frmMain, "FFile", kFirstFile);
    for (int m = 0; m < 20; m += 3) session.SetCheckState(m, Checked);
}

// A ranged switch goes to the other end of its range, any other box gets a new text; FFile
// becomes the second file.
inline void ChangeForSecondFile(Session& session) {
    const WindowModel& tuning = session.Form2();
    for (int f = 0; f < tuning.size(); ++f) {
        const FieldSpec& spec = tuning.spec(f);
        std::string text = "1" + tuning.text(f);
        if (spec.check == CheckKind::Range) {
            const std::string lower = std::to_string(static_cast<long>(spec.range.lower));
            const std::string upper = std::to_string(static_cast<long>(spec.range.upper));
            text = tuning.text(f) == lower ? upper : lower;
        }
        session.Assign(WindowId::Form2, f, text);
    }
    session.Assign(WindowId::frmMain, "FMC", "24");
    session.Assign(WindowId::frmMain, "FHOSTN", "\"Second Server\"");
    session.Assign(WindowId::frmMain, "FFile", kSecondFile);
}

}  // namespace hv::bench
