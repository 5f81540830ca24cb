// The real Platform: Qt message boxes and file dialog, the host's files and processes behind
// the launcher's drives, the desktop's web and mail programs, and the sound cues.
#pragma once

#include <QDir>
#include <QString>
#include <memory>

#include "core/installation.h"
#include "core/platform.h"
#include "host/drive_map.h"
#include "host/installation_file.h"

namespace hv::host {

class SoundCues;

class HostPlatform : public Platform {
public:
    // The installation file as read (LoadInstallationFile), and the host folder the program
    // starts in, which becomes the current folder of the drive that holds it.
    explicit HostPlatform(const InstallationFile& file,
                          const QString& startFolder = QDir::currentPath());
    // The same with the drives given (tests point them at folders of their own).
    HostPlatform(const Installation& installation, std::vector<DriveMap::Drive> drives,
                 const QString& startFolder);
    ~HostPlatform() override;

    // The platform of the running program: hvlaunch.ini of the folder of its executable.
    static std::unique_ptr<HostPlatform> ForRunningProgram();

    const Installation& installation() const { return m_installation; }
    const DriveMap& drives() const { return *m_drives; }

    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    FileDialogResult ShowFileDialog(const FileDialogRequest& request) override;
    bool ListsOrdinaryFile(const std::string& path) override;
    bool CopyFile(const std::string& from, const std::string& to, std::string& error) override;
    std::unique_ptr<TextInput> OpenTextInput(const std::string& path, std::string& error) override;
    bool WriteTextFile(const std::string& path, std::string_view content,
                       std::string& error) override;
    bool ChangeDirectory(const std::string& path, std::string& error) override;
    bool StartProcess(const CommandLine& line, std::string& error) override;
    bool ShellOpen(const std::string& address, std::string& error) override;
    int WaveDeviceCount() override;
    void PlaySound(const std::string& path) override;
    std::string ExecutablePath() override;
    int PlatformId() override { return 2; }
    std::vector<std::string> Drives() override;
    bool DriveCurrentFolder(const std::string& drive, std::string& folder,
                            std::string& error) override;
    bool ResolveFolder(const std::string& path, std::string& resolved, std::string& error) override;
    std::vector<std::string> SubFolders(const std::string& path) override;

private:
    SoundCues& sounds();  // loads nothing of the sound system before the first count or cue

    Installation m_installation;
    std::unique_ptr<DriveMap> m_drives;
    std::unique_ptr<SoundCues> m_sounds;  // made on the first count or cue
    QString m_lastFileName;               // the file dialog's last answer, without its folder
};

}  // namespace hv::host
