// What the sound module (hvlaunch_sound, beside the executable) gives the host: the sound cues
// on the host's sound system. The module is loaded on the first cue, so that the sound
// system's libraries are not mapped while the program starts.
#pragma once

#include <QString>

namespace hv::host {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // The number of audio outputs the host reports now; 0 without a sound system.
    virtual int deviceCount() = 0;

    // Plays a wave file without waiting, cutting off the cue before; the desktop's beep
    // when the file is missing or cannot be played.
    virtual void play(const QString& hostPath) = 0;

    // True while a cue file is still being read.
    virtual bool loading() const = 0;
};

// The module's file name without its suffix (as QLibrary takes it), and its one export: an
// extern "C" function that makes a backend, which the caller owns.
inline constexpr char kSoundModuleName[] = "hvlaunch_sound";
inline constexpr char kSoundBackendFactory[] = "hvlaunch_sound_backend";
using SoundBackendFactory = SoundBackend* (*)();

}  // namespace hv::host
