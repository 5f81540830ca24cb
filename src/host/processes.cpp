/*
 * Starts programs in two steps: PlanLaunch works out the host program, its arguments and its
 * working folder without starting anything, and StartLaunch hands that plan to a detached
 * QProcess. The current folder of the launcher's current drive becomes the working folder and must
 * exist before the program is even considered. On Windows the named program itself runs. Elsewhere
 * its name decides: notepad.exe becomes xdg-open, winhlp32.exe is refused, quake2.exe goes to
 * PlanServer, and other programs given by path run directly.
 */
#include "processes.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cctype>

#ifdef Q_OS_WIN
#include <QDir>
#include <string>
#endif
#include "quake_server.h"
#include "windows_api.h"

namespace hv::host {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The program's own name, lower case: "C:\QUAKE2\quake2.exe" -> "quake2.exe".
std::string NameOf(const std::string& program) {
    size_t start = 0;
    for (size_t k = 0; k < program.size(); ++k) {
        // A colon ends the folder part at index 1 alone, so "c:quake2.exe" gives "quake2.exe",
        // while a later colon stays in the name.
        if (IsSeparator(program[k]) || (k == 1 && program[k] == ':')) start = k + 1;
    }
    std::string name = program.substr(start);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Lowering works byte by byte and keeps the length, so a shorter name means that a folder or drive
// was cut off: ".\quake2.exe" has 12 characters, its name 10.
bool HasFolder(const std::string& program) { return NameOf(program).size() != program.size(); }

// The Windows branch of PlanLaunch has no use for it, hence the attribute. Blanks inside the text
// stay.
[[maybe_unused]] std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The host path of a program given by its path, when it is a file that can be run.
bool ProgramFile(const std::string& program, const DriveMap& drives, QString& host,
                 std::string& error) {
    const auto path = drives.hostPath(program, error);
    if (!path) {
        error = "Cannot start " + program + ": " + error;
        return false;
    }
    host = *path;
    const QFileInfo file(host);
    const std::string where = "Cannot start " + program + " (" + host.toStdString() + "): ";
    // Existence is tested first, because isFile() is false for a missing file too and the message
    // would be the wrong one. host is already set when these tests fail.
    if (!file.exists()) {
        error = where + "the file does not exist.";
        return false;
    }
    if (!file.isFile()) {
        error = where + "it is not a file.";
        return false;
    }
#ifndef Q_OS_WIN
    if (!file.isExecutable()) {
        error = where + "the file is not executable.";
        return false;
    }
#endif
    return true;
}

}  // namespace

QStringList SplitOnBlanks(const std::string& tail) {
    // A run of blanks or tabs is one gap, and the blank a tail starts with yields no empty
    // argument. Quotes have no meaning here: "a b" in quotes becomes two arguments, each with one
    // quote mark.
    return QString::fromStdString(tail).split(QRegularExpression(QStringLiteral("[ \t]+")),
                                              Qt::SkipEmptyParts);
}

bool PlanLaunch(const CommandLine& line, const DriveMap& drives, Launch& launch,
                std::string& error) {
    // Clears what an earlier plan left in the caller's object. After a failure it may be partly
    // filled and is not to be started.
    launch = Launch{};
    const char drive = drives.currentDrive();
    // Without a current drive the folder stays empty, which leads to the refusal below. The map's
    // own reason in folderError is dropped for the message written here.
    const std::string current = drive ? drives.currentFolder(drive) : std::string();
    std::string folderError;
    const auto folder = current.empty() ? std::nullopt : drives.hostPath(current, folderError);
    if (!folder || !QFileInfo(*folder).isDir()) {
        error =
            "Cannot start " + line.program + ": the current folder " + current + " does not exist.";
        return false;
    }
    launch.folder = *folder;

#ifdef Q_OS_WIN
    // Windows runs the program itself, found by its full path, with the rest of the line.
    if (HasFolder(line.program)) {
        if (!ProgramFile(line.program, drives, launch.program, error)) return false;
    } else {
        // A bare name is looked up on the PATH; a name with a folder goes through the drive map
        // instead.
        launch.program = QStandardPaths::findExecutable(QString::fromStdString(line.program));
        if (launch.program.isEmpty()) {
            error = "Cannot start " + line.program + ": the program cannot be found.";
            return false;
        }
    }
    launch.program = QDir::toNativeSeparators(launch.program);
    QString tail = QString::fromStdString(line.tail);
    // One blank goes, no more: " +map q2dm1" becomes "+map q2dm1", and the rest of the line
    // reaches the program with its spacing and quotes untouched.
    if (tail.startsWith(QLatin1Char(' '))) tail.remove(0, 1);  // Qt puts a blank of its own
    launch.nativeArguments = tail;
    return true;
#else
    const std::string name = NameOf(line.program);
    if (name == "notepad.exe") {
        // The whole tail is one path, so "C:\my files\a.cfg" stays a single argument;
        // SplitOnBlanks would break it in two.
        const std::string file = Trimmed(line.tail);
        if (file.empty()) {
            error = "Cannot start the text editor: no file was given.";
            return false;
        }
        const auto host = drives.hostPath(file, error);
        if (!host) {
            error = "Cannot open " + file + ": " + error;
            return false;
        }
        launch.program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (launch.program.isEmpty()) {
            error = "Cannot open " + file +
                    ": the desktop's text editor cannot be started (xdg-open is not installed).";
            return false;
        }
        launch.arguments = {*host};
        return true;
    }
    if (name == "winhlp32.exe") {
        error = "The help viewer winhlp32.exe is not available on this system.";
        return false;
    }
    // Comes after the two names above, which are handled with or without a folder. A bare
    // "quake2.exe" stops here, as no PATH search is made for the named program on this side.
    if (!HasFolder(line.program)) {
        error = "The program " + line.program + " is not available on this system.";
        return false;
    }
    // Must come before ProgramFile, whose test for an executable host file would otherwise be
    // applied to the game's Windows program.
    if (name == "quake2.exe") return PlanServer(line, drives, launch, error);
    if (!ProgramFile(line.program, drives, launch.program, error)) return false;
    launch.arguments = SplitOnBlanks(line.tail);
    return true;
#endif
}

bool StartLaunch(const Launch& launch, const std::string& shown, std::string& error) {
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    process.setWorkingDirectory(launch.folder);
#ifdef Q_OS_WIN
    process.setNativeArguments(launch.nativeArguments);
    // The lambda keeps its own copy of this string. applicationName is a bare pointer into it, and
    // the copy lives in process until the start is done.
    const std::wstring application = launch.program.toStdWString();
    process.setCreateProcessArgumentsModifier(
        [application](QProcess::CreateProcessArguments* args) {
            // The executable by its full path, never looked for along the command line, with
            // a window of its own as a program started from the desktop gets.
            args->applicationName = application.c_str();
            args->flags &= ~static_cast<unsigned long>(CREATE_NO_WINDOW);
            args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            args->startupInfo->wShowWindow = SW_SHOWNORMAL;
        });
#endif
    // Redirection applies to a plan that names an output file. Its input is the null device, so a
    // read ends at once; errors and normal output share the file, and appending keeps what earlier
    // runs wrote.
    if (!launch.outputFile.isEmpty()) {
        process.setStandardInputFile(QProcess::nullDevice());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(launch.outputFile, QIODevice::Append);
    }
    qint64 pid = 0;
    // A detached program outlives both this object and the launcher. True means that it was
    // started; how it ends is not known here.
    if (!process.startDetached(&pid)) {
        error = "Cannot start " + shown + ": " + process.errorString().toStdString();
        if (!launch.outputFile.isEmpty()) {
            error += " (its output goes to " + launch.outputFile.toStdString() + ")";
        }
        return false;
    }
    return true;
}

}  // namespace hv::host
