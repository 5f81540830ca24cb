// frmMain_Form_Load.
#include "startup.h"

#include <array>
#include <string>

namespace hv {
namespace {

struct ModDirProbe {
    std::string_view listed;    // the folder listed for ordinary files
    std::string_view drive;     // what the drive list is set to on a hit
    std::string_view dirPath;   // what the directory list is set to on a hit
};

constexpr std::array<ModDirProbe, 4> kProbes = {{
    {"c:\\quake2\\halvorin\\", "C:", "C:\\QUAKE2\\HALVORIN"},
    {"d:\\quake2\\halvorin\\", "d:", "d:\\QUAKE2\\HALVORIN"},
    {"e:\\quake2\\halvorin\\", "e:", "e:\\QUAKE2\\HALVORIN"},
    {"f:\\quake2\\halvorin\\", "f:", "f:\\QUAKE2\\HALVORIN"},
}};

// The pick at start goes on whatever the drive or folder says: a drive that cannot be read
// leaves the pick as it was, and the user picks the folder by hand.
void PickSilently(Session& session, std::string_view drive, std::string_view dirPath) {
    std::string error;
    session.SetDrive(std::string(drive), error);
    session.SetDirPath(std::string(dirPath), error);
}

}  // namespace

void frmMain_Form_Load(Session& session) {
    Platform& platform = session.platform();
    session.SetIpCheck(true);
    {
        std::string error;
        session.SetDrive("C:", error);
    }

    // Every probe runs, even after a hit; FileFound keeps the one of C:.
    std::array<bool, kProbes.size()> hit{};
    for (size_t i = 0; i < kProbes.size(); ++i) {
        hit[i] = platform.ListsOrdinaryFile(std::string(kProbes[i].listed));
    }
    session.FileFound = hit[0] ? -1 : 0;

    for (size_t i = 0; i < kProbes.size(); ++i) {
        if (hit[i]) {
            PickSilently(session, kProbes[i].drive, kProbes[i].dirPath);
            return;
        }
    }
    platform.MsgBox(std::string(kNoHalvorinDirectoryPrompt), msg::OkOnly,
                    std::string(kNoHalvorinDirectoryTitle));
    PickSilently(session, "C:", "C:");
}

}  // namespace hv
