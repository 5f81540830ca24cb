// A Platform for tests: an in-memory Windows-style file system (case-insensitive paths, drives
// with current folders), recorded message boxes answered from a script, recorded processes,
// shell opens and sounds.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/platform.h"

namespace hv::test {

class FakePlatform : public Platform {
public:
    struct Message {
        std::string prompt;
        int style;
        std::string title;
    };
    struct File {
        std::string content;
        bool hidden = false;
        bool system = false;
        bool readOnly = false;
    };
    struct Started {
        CommandLine line;
        std::string folder;  // the current folder it was started in
    };

    FakePlatform();

    // --- script and records ---
    std::vector<Message> messages;
    std::deque<int> answers;  // answers to the next message boxes; OK when empty
    std::vector<FileDialogRequest> dialogs;
    std::deque<FileDialogResult> dialogAnswers;  // cancelled when empty
    std::vector<Started> started;
    std::vector<std::string> opened;  // ShellOpen addresses
    std::vector<std::string> sounds;  // paths handed to PlaySound
    std::vector<std::pair<std::string, std::string>> copies;
    std::vector<std::string> listed;  // paths handed to ListsOrdinaryFile

    int waveDevices = 1;
    std::string executablePath = "C:\\QUAKE2\\HVLaunch.exe";
    int platformId = 2;
    bool failProcessStart = false;
    bool failShellOpen = false;
    size_t readChunk = 4096;  // bytes a TextInput hands out per read
    std::string failWrites;   // when not empty, every WriteTextFile fails with this reason
    // A TextInput reports a read error once it has handed out this many bytes.
    size_t failReadAfter = static_cast<size_t>(-1);
    int openInputs = 0;  // TextInputs handed out and not yet closed (destroyed)

    // --- file system ---
    void addDrive(char letter);  // adds an empty drive whose current folder is its root
    void addFolder(const std::string& path);
    void addFile(const std::string& path, std::string content, bool hidden = false,
                 bool system = false, bool readOnly = false);
    bool hasFile(const std::string& path) const;
    const std::string& fileContent(const std::string& path) const;
    std::string currentFolder() const { return m_current; }
    // The absolute form of a path: relative to the current folder or the drive's current folder.
    std::string absolute(const std::string& path) const;

    // --- Platform ---
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    FileDialogResult ShowFileDialog(const FileDialogRequest& request) override;
    bool ListsOrdinaryFile(const std::string& path) override;
    bool CopyFile(const std::string& from, const std::string& to, std::string& error) override;
    std::unique_ptr<TextInput> OpenTextInput(const std::string& path,
                                             std::string& error) override;
    bool WriteTextFile(const std::string& path, std::string_view content,
                       std::string& error) override;
    bool ChangeDirectory(const std::string& path, std::string& error) override;
    bool StartProcess(const CommandLine& line, std::string& error) override;
    bool ShellOpen(const std::string& address, std::string& error) override;
    int WaveDeviceCount() override { return waveDevices; }
    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    std::string ExecutablePath() override { return executablePath; }
    int PlatformId() override { return platformId; }
    std::vector<std::string> Drives() override;
    bool DriveCurrentFolder(const std::string& drive, std::string& folder,
                            std::string& error) override;
    bool ResolveFolder(const std::string& path, std::string& resolved,
                       std::string& error) override;
    std::vector<std::string> SubFolders(const std::string& path) override;

private:
    static std::string Key(const std::string& absolutePath);
    bool folderExists(const std::string& absolutePath) const;

    std::map<std::string, File> m_files;          // by key
    std::map<std::string, std::string> m_folders;  // key -> path as created
    std::map<char, std::string> m_driveFolders;    // 'c' -> current folder of the drive
    std::string m_current = "C:\\";
};

}  // namespace hv::test
