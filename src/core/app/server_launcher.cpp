// runquake2_Click and its command line.
#include "server_launcher.h"

#include "command_support.h"

namespace hv {

// Builds the server's command line from the main window's fields and starts it. runquake2_Click
// saves first, then needs a chosen configuration file and a successful folder change; if either is
// lacking, the command ends before a process is started.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only A to Z change, whatever the locale; other bytes pass through as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string ConfigFileName(std::string_view FFile) {
    const auto last = FFile.rfind('\\');
    if (last == std::string_view::npos) return std::string(FFile);
    return std::string(FFile.substr(last + 1));
}

// With QDIR C:\QUAKE2, FGD HALVORIN, FDS 1, FPORT 27910 and FFile C:\QUAKE2\HALVORIN\My.cfg, the
// program is C:\QUAKE2\quake2.exe and the tail " +set game halvorin +set dedicated 1 +set port
// 27910 +exec my.cfg".
CommandLine ServerCommandLine(std::string_view QDIR, std::string_view FGD, std::string_view FDS,
                              std::string_view FPORT, std::string_view FFile) {
    CommandLine line;
    line.program = std::string(QDIR) + "\\quake2.exe";
    line.tail.append(" +set game ").append(LowerAscii(FGD));
    line.tail.append(" +set dedicated ").append(FDS);
    line.tail.append(" +set port ").append(FPORT);
    line.tail.append(" +exec ").append(LowerAscii(ConfigFileName(FFile)));
    return line;
}

void runquake2_Click(Session& session, const SaveCommand& save) {
    if (save) save(session);

    const auto text = [&session](std::string_view control) -> const std::string& {
        return session.Text(WindowId::frmMain, control);
    };
    // Read only after the save has run, so that a file name the save puts into the field is the
    // one tested and passed on.
    const std::string FFile = text("FFile");
    if (NoConfigFileChosen(FFile)) {
        session.ShowFirstTab();
        return;
    }

    Platform& platform = session.platform();
    const std::string QDIR = text("QDIR");
    std::string error;
    if (!platform.ChangeDirectory(QDIR, error)) {
        ReportFailure(platform,
                      "The server cannot be started: the Quake II folder " + QDIR +
                          " cannot be made the current folder.",
                      error);
        return;
    }
    const CommandLine line = ServerCommandLine(QDIR, text("FGD"), text("FDS"), text("FPORT"), FFile);
    if (!platform.StartProcess(line, error)) {
        ReportFailure(platform, "The server " + line.program + " cannot be started.", error);
    }
}

}  // namespace hv
