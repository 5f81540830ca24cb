// The configuration file: its writer and reader, and the File menu's Open, Save and Save As
// over them. The menus call the commands; Run this Server calls mnuFileSave_Click first.
#pragma once

#include <string>
#include <string_view>

namespace hv {

class Session;

inline constexpr std::string_view kFileWarningTitle = "Halvorin Launcher File Warning";

// --- the writer ---

// The whole file as Write_Config_File writes it: every line ended by CR LF, values verbatim.
std::string ConfigFileText(const Session& session);
// Writes the file named in FFile, replacing it whole. True, and ConfigSaved = 1, after a
// complete write; false with the system's reason in error otherwise, and then the file keeps
// what it held and ConfigSaved its value.
bool Write_Config_File(Session& session, std::string& error);

// --- the reader ---

// File > Open after the dialog: makes path the current file (FFile), reads it record by
// record into the settings through their own rules, selects the first page and warns when the
// file lacks the launcher's marker line. A file that cannot be opened, or whose first record
// cannot be read, shows "There is no such existing file!" and sets FFile back to "NONE" on
// light yellow, changing no setting; the result is then false.
bool ReadConfigFile(Session& session, const std::string& path);

// --- the commands ---

void mnuFileOpen_Click(Session& session);
void mnuFileSave_Click(Session& session);
void mnuFileSaveAs_Click(Session& session);

// FileFound := -1 when a listing of SaveAsPath yields an ordinary file, 0 when not.
void Does_File_Exist(Session& session);
// The file-name part of FullPath: the characters after its last backslash, all of it when it
// holds none.
std::string Path_File_Part(const std::string& FullPath);

}  // namespace hv
