// File > Save and File > Save As, with the existence test and the file-name part of a path.
#include "../session.h"
#include "config_file.h"

namespace hv {
namespace {

constexpr WindowId Main = WindowId::frmMain;

constexpr std::string_view kCriticalSettingsWarning =
    "One of the critical settings has not been set,\rsee the yellow highlighted fields";

bool ConfirmReplace(Session& session) {
    return session.platform().MsgBox("Replace File ?", msg::YesNoCritical,
                                     "Configuration File Exists Warning") == msg::AnswerYes;
}

// Writes the file; a write that fails says so, with the file and the system's reason.
void WriteAndReport(Session& session) {
    std::string error;
    if (Write_Config_File(session, error)) return;
    session.platform().MsgBox("The configuration file " + session.Text(Main, "FFile") +
                                  " could not be written:\r" + error,
                              msg::Critical, std::string(kFileWarningTitle));
}

// The existence test, the question when the file exists, and the write.
void SaveTo(Session& session) {
    session.SaveAsPath = session.Text(Main, "FFile");
    Does_File_Exist(session);
    if (session.FileFound == -1 && !ConfirmReplace(session)) return;
    WriteAndReport(session);
}

}  // namespace

void Does_File_Exist(Session& session) {
    session.FileFound = session.platform().ListsOrdinaryFile(session.SaveAsPath) ? -1 : 0;
}

std::string Path_File_Part(const std::string& FullPath) {
    const auto slash = FullPath.rfind('\\');
    return slash == std::string::npos ? FullPath : FullPath.substr(slash + 1);
}

void mnuFileSave_Click(Session& session) {
    const std::string& file = session.Text(Main, "FFile");
    if (file.empty() || file == "NONE") {
        session.ShowFirstTab();
        session.platform().MsgBox(std::string(kCriticalSettingsWarning), msg::Critical,
                                  std::string(kFileWarningTitle));
        return;
    }
    SaveTo(session);
}

void mnuFileSaveAs_Click(Session& session) {
    const std::string& file = session.Text(Main, "FFile");
    FileDialogRequest request;
    request.title = "Open";
    request.cancelError = true;
    request.initialFolder = file;
    request.fileName = Path_File_Part(file);
    request.setsFileName = true;
    request.filter = "All Files (*.CFG)|*.CFG";
    const FileDialogResult result = session.platform().ShowFileDialog(request);
    if (result.cancelled || result.fileName.empty()) return;
    session.Assign(Main, "FFile", result.fileName);
    SaveTo(session);
}

}  // namespace hv
