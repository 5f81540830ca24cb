// The sound cues on Qt Multimedia. Nothing of Qt Multimedia is created before the first cue,
// so that the program starts without waiting for the sound system.
#pragma once

#include <QString>
#include <map>
#include <memory>

class QSoundEffect;

namespace hv::host {

class SoundCues {
public:
    SoundCues();
    ~SoundCues();

    // The number of audio outputs the host reports now; 0 without a sound system.
    static int DeviceCount();

    // Plays a wave file without waiting, cutting off the cue before; the desktop's beep
    // when the file is missing or cannot be played.
    void play(const QString& hostPath);

    // True while a cue file is still being read.
    bool loading() const;

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;  // one per cue file
    QSoundEffect* m_playing = nullptr;
};

}  // namespace hv::host
