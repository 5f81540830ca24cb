#include "quake_server.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hv::host {
namespace {

// The engines' file names, tried in this order: the Windows name, then the names Linux
// engines have (client and server, dedicated server only).
constexpr const char* kEngineNames[] = {"quake2.exe", "quake2", "q2ded"};

// A terminal that runs a program with its arguments as they stand, through no shell.
struct Terminal {
    const char* name;
    // How it is told its working folder: "--opt=" joined to the folder, "--opt" a word of its
    // own before it; empty where the terminal's program starts in the terminal's own folder.
    const char* folderOption;
    // The option after which the rest of its line is the program and its arguments.
    const char* runOption;
};

// The desktop's default terminal first (Debian's alternative, which promises only -e), then
// the common terminals of the desktops, xterm last.
constexpr Terminal kTerminals[] = {
    {"x-terminal-emulator", "", "-e"},
    {"gnome-terminal", "--working-directory=", "--"},
    {"konsole", "--workdir", "-e"},
    {"xfce4-terminal", "--working-directory=", "-x"},
    {"mate-terminal", "--working-directory=", "-x"},
    {"alacritty", "--working-directory", "-e"},
    {"xterm", "", "-e"},
};

bool IsFolder(const QFileInfo& entry) { return entry.isDir(); }
bool IsEngine(const QFileInfo& entry) { return entry.isFile() && entry.isExecutable(); }
bool IsFile(const QFileInfo& entry) { return entry.isFile(); }

// The name as it stands in folder of the first entry named name without regard to letter
// case that passes test; empty when there is none.
QString OnDisk(const QString& folder, const QString& name, bool (*test)(const QFileInfo&)) {
    for (const QString& entry : EntriesNamed(folder, name)) {
        if (test(QFileInfo(QDir(folder).filePath(entry)))) return entry;
    }
    return {};
}

QString FindEngine(const QString& quakeFolder) {
    for (const char* name : kEngineNames) {
        const QString entry = OnDisk(quakeFolder, QString::fromLatin1(name), IsEngine);
        if (!entry.isEmpty()) return QDir(quakeFolder).filePath(entry);
    }
    return {};
}

// The index of the value after words[at - 1]; -1 when there is none. A word that begins with
// "+" starts the engine's next command, as with an empty game folder.
qsizetype ValueAt(const QStringList& words, qsizetype at) {
    return at < words.size() && !words[at].startsWith(QLatin1Char('+')) ? at : -1;
}

// The word after "+set game" as the folder of quakeFolder stands on disk, and the word after
// the "+exec" that follows it as the file of that folder stands; words that name nothing there
// stay as they are. gameFolder gets the game folder's host path, empty when it is not found.
QStringList NamesOnDisk(QStringList words, const QString& quakeFolder, QString& gameFolder) {
    gameFolder.clear();
    qsizetype game = -1;
    qsizetype k = 0;
    for (; k + 1 < words.size(); ++k) {
        if (words[k] == QLatin1String("+set") && words[k + 1] == QLatin1String("game")) {
            game = ValueAt(words, k + 2);
            break;
        }
    }
    if (game < 0) return words;
    const QString folder = OnDisk(quakeFolder, words[game], IsFolder);
    if (folder.isEmpty()) return words;
    words[game] = folder;
    gameFolder = QDir(quakeFolder).filePath(folder);
    for (k = game + 1; k < words.size(); ++k) {
        if (words[k] != QLatin1String("+exec")) continue;
        const qsizetype file = ValueAt(words, k + 1);
        if (file < 0) break;
        const QString name = OnDisk(gameFolder, words[file], IsFile);
        if (!name.isEmpty()) words[file] = name;
        break;
    }
    return words;
}

// A terminal window that runs program with its arguments in folder; false when the PATH holds
// none of the terminals.
bool InTerminal(const QString& program, const QStringList& arguments, const QString& folder,
                Launch& launch) {
    for (const Terminal& terminal : kTerminals) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(terminal.name));
        if (path.isEmpty()) continue;
        const QString option = QString::fromLatin1(terminal.folderOption);
        QStringList words;
        if (option.endsWith(QLatin1Char('='))) {
            words << option + folder;
        } else if (!option.isEmpty()) {
            words << option << folder;
        }
        words << QString::fromLatin1(terminal.runOption) << program << arguments;
        launch.program = path;
        launch.arguments = words;
        return true;
    }
    return false;
}

}  // namespace

bool PlanServer(const CommandLine& line, const DriveMap& drives, Launch& launch,
                std::string& error) {
    const auto program = drives.hostPath(line.program, error);
    if (!program) {
        error = "Cannot start " + line.program + ": " + error;
        return false;
    }
    const QString quakeFolder = QFileInfo(*program).path();
    const std::string shown =
        "the Quake II folder " + drives.windowsPath(quakeFolder).value_or(std::string()) + " (" +
        quakeFolder.toStdString() + ")";
    if (!QFileInfo(quakeFolder).isDir()) {
        error = "Cannot start " + line.program + ": " + shown + " does not exist.";
        return false;
    }
    const QString engine = FindEngine(quakeFolder);
    if (engine.isEmpty()) {
        error = "Cannot start " + line.program + ": " + shown +
                " holds no executable file named quake2.exe, quake2 or q2ded.";
        return false;
    }
    QString gameFolder;
    const QStringList arguments = NamesOnDisk(SplitOnBlanks(line.tail), quakeFolder, gameFolder);
    if (InTerminal(engine, arguments, launch.folder, launch)) return true;
    // No terminal: the server runs unseen, as a service would, and keeps its output.
    launch.program = engine;
    launch.arguments = arguments;
    launch.outputFile =
        QDir(gameFolder.isEmpty() ? quakeFolder : gameFolder).filePath(kServerLogName);
    return true;
}

}  // namespace hv::host
