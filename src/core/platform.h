// The Platform interface: everything the launcher's logic asks of the outside world.
// Paths crossing it are in Windows form (C:\QUAKE2\HALVORIN); the host maps them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// Message box styles and answers, as the launcher's messages use them.
namespace msg {
inline constexpr int OkOnly = 0;          // OK, no icon
inline constexpr int Critical = 16;       // OK, stop icon
inline constexpr int YesNoCritical = 20;  // Yes and No, stop icon
inline constexpr int YesNoCriticalDefaultNo = 276;  // as 20, No is the default button
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;
}  // namespace msg

// The shared common file dialog. Both Open and Save As show it as an open dialog
// that accepts a name of a file that does not exist yet.
struct FileDialogRequest {
    std::string title;
    std::string filter;         // "description|pattern", e.g. "All Files (*.CFG)|*.CFG"
    std::string initialFolder;  // Windows form; may be a file path or "NONE"
    std::string fileName;       // initial file name; empty leaves the dialog's last one
    bool cancelError = false;   // Save As: cancelling is reported as cancelled
    // Save As: the dialog offers fileName even when it is empty, never the last one; "NONE",
    // no file, offers an empty name too.
    bool setsFileName = false;
};

struct FileDialogResult {
    bool cancelled = false;
    std::string fileName;  // full path in Windows form; empty when nothing was chosen
};

// A command line as the launcher builds it: the program, then the rest of the line exactly
// as it follows the program (it begins with its blank). text() is the line a user would see.
// Hosts never hand it to a shell.
struct CommandLine {
    std::string program;  // "C:\QUAKE2\quake2.exe", "notepad.exe", "winhlp32.exe"
    std::string tail;     // " +set game halvorin ...", " C:\QUAKE2\HALVORIN\cfg\motd.txt"
    std::string text() const { return program + tail; }
};

// Sequential text input of one file, decoded from the system's ANSI code page to UTF-8.
class TextInput {
public:
    virtual ~TextInput() = default;
    // Appends the next piece of the file to chunk. False at the end of the file or on a
    // read error (then failed() is true).
    virtual bool read(std::string& chunk) = 0;
    virtual bool failed() const = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box; the prompt's lines are broken by a carriage return alone.
    // Returns msg::AnswerOk, msg::AnswerYes or msg::AnswerNo.
    virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;

    virtual FileDialogResult ShowFileDialog(const FileDialogRequest& request) = 0;

    // True when a listing of path yields an ordinary file: not hidden, not a system file, not
    // a folder. A path that ends with a backslash lists the files of that folder. A listing
    // that cannot be made counts as not found.
    virtual bool ListsOrdinaryFile(const std::string& path) = 0;

    virtual bool CopyFile(const std::string& from, const std::string& to, std::string& error) = 0;

    // Opens a text file for reading; nullptr (and error set) when it cannot be opened.
    virtual std::unique_ptr<TextInput> OpenTextInput(const std::string& path,
                                                     std::string& error) = 0;

    // Replaces the whole file with content (UTF-8, lines already ended by CR LF), encoded in
    // the ANSI code page. The existing file keeps its content when anything fails.
    virtual bool WriteTextFile(const std::string& path, std::string_view content,
                               std::string& error) = 0;

    // Makes path the current folder (and its drive the current drive); later relative paths
    // and started processes use it.
    virtual bool ChangeDirectory(const std::string& path, std::string& error) = 0;

    // Starts the command line as a new process with a normal window, without waiting.
    virtual bool StartProcess(const CommandLine& line, std::string& error) = 0;

    // Hands a web or "mailto:" address to its registered program ("open").
    virtual bool ShellOpen(const std::string& address, std::string& error) = 0;

    // Number of wave output devices, counted afresh on each call.
    virtual int WaveDeviceCount() = 0;
    // Plays a .wav file asynchronously, cutting off the one before; the platform's default
    // sound when the file is missing.
    virtual void PlaySound(const std::string& path) = 0;

    // The running executable's full path, in Windows form.
    virtual std::string ExecutablePath() = 0;
    // The operating system's platform id: 0 Win32s, 1 the Windows 95 family, 2 the NT family
    // (and every other system).
    virtual int PlatformId() = 0;

    // Drive and directory lists.
    // The drives the drive list offers, as "c:" (lower case letter and colon).
    virtual std::vector<std::string> Drives() = 0;
    // The current folder of a drive ("C:" -> "C:\GAMES"); false when the drive cannot be
    // read (not mapped, no medium).
    virtual bool DriveCurrentFolder(const std::string& drive, std::string& folder,
                                    std::string& error) = 0;
    // The path a directory list reports after being pointed at path: the folder as given, without
    // a trailing backslash except at a drive's root; a bare drive ("C:") gives that drive's
    // current folder. False when the folder does not exist or cannot be read.
    virtual bool ResolveFolder(const std::string& path, std::string& resolved,
                               std::string& error) = 0;
    // The names of the subfolders of a folder, sorted as the directory list shows them.
    virtual std::vector<std::string> SubFolders(const std::string& path) = 0;
};

}  // namespace hv
