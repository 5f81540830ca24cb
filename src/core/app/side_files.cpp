// SFiler.
#include "side_files.h"

#include "command_support.h"
#include "program_folder.h"

namespace hv {

// Path_Dir_Part has to keep the closing backslash, since "cfg\" is joined straight on:
// C:\QUAKE2\HALVORIN\a.cfg with motd.txt gives C:\QUAKE2\HALVORIN\cfg\motd.txt.
std::string SideFilePath(std::string_view FFile, std::string_view SideFileName) {
    return Path_Dir_Part(FFile) + "cfg\\" + std::string(SideFileName);
}

void SFiler(Session& session, std::string_view SideFileName) {
    Platform& platform = session.platform();
    const std::string FFile = session.Text(WindowId::frmMain, "FFile");
    if (NoConfigFileChosen(FFile)) {
        session.ShowFirstTab();
        platform.MsgBox(std::string(kNoConfigLoadedPrompt), msg::OkOnly,
                        std::string(kFileErrorTitle));
        return;
    }

    const std::string path = SideFilePath(FFile, SideFileName);
    // This test comes before the folder change, so a missing side file leaves the current folder
    // as it was.
    session.FileFound = platform.ListsOrdinaryFile(path) ? -1 : 0;
    if (session.FileFound == 0) {
        platform.MsgBox(std::string(kSideFileMissingPrompt), msg::OkOnly,
                        std::string(kFileErrorTitle));
        return;
    }

    const std::string QDIR = session.Text(WindowId::frmMain, "QDIR");
    std::string error;
    // The folder is changed before Notepad starts; when that fails, Notepad is not started and the
    // message names both the side file and the folder.
    if (!platform.ChangeDirectory(QDIR, error)) {
        ReportFailure(platform,
                      path + " cannot be opened: the Quake II folder " + QDIR +
                          " cannot be made the current folder.",
                      error);
        return;
    }
    // The arguments begin with a blank to part them from the program name.
    const CommandLine line{"notepad.exe", " " + path};
    if (!platform.StartProcess(line, error)) {
        ReportFailure(platform, "Notepad cannot be started for " + path + ".", error);
    }
}

}  // namespace hv
