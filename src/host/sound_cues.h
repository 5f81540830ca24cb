// The sound cues: loads the sound module from the program's folder on the first count or cue
// and keeps it loaded for the run. Without the module (or the sound system it needs) the host
// has no wave output device.
#pragma once

#include <QString>
#include <memory>

namespace hv::host {

class SoundBackend;

class SoundCues {
public:
    SoundCues();
    ~SoundCues();

    // The folder the module is loaded from; empty (the default) for the program's folder.
    // Tests point it at a folder of their own.
    static void SetModuleFolder(const QString& folder);

    // True when the module is loaded (loads it on the first call).
    bool available();

    // The number of audio outputs the host reports now; 0 without the module.
    int deviceCount();

    // Plays a wave file without waiting, cutting off the cue before; the desktop's beep
    // when the file is missing or cannot be played. Nothing without the module.
    void play(const QString& hostPath);

    // True while a cue file is still being read.
    bool loading() const;

private:
    std::unique_ptr<SoundBackend> m_backend;
    bool m_tried = false;  // the module is looked for once
};

}  // namespace hv::host
