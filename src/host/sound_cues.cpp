#include "sound_cues.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace hv::host {

SoundCues::SoundCues() = default;
SoundCues::~SoundCues() = default;

int SoundCues::DeviceCount() { return int(QMediaDevices::audioOutputs().size()); }

void SoundCues::play(const QString& hostPath) {
    if (m_playing) m_playing->stop();
    m_playing = nullptr;
    if (!QFileInfo(hostPath).isFile()) {
        QApplication::beep();
        return;
    }
    auto it = m_effects.find(hostPath);
    if (it == m_effects.end()) {
        auto effect = std::make_unique<QSoundEffect>();
        QSoundEffect* raw = effect.get();
        // A file that turns out not to be a wave the sound system can play gives the beep,
        // as the default sound stands in for it on Windows.
        QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw] {
            if (raw->status() == QSoundEffect::Error && m_playing == raw) QApplication::beep();
        });
        raw->setSource(QUrl::fromLocalFile(hostPath));
        it = m_effects.emplace(hostPath, std::move(effect)).first;
    }
    QSoundEffect* effect = it->second.get();
    if (effect->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    m_playing = effect;
    effect->play();  // waits for the loading, when it is still going on, on its own
}

bool SoundCues::loading() const {
    for (const auto& [path, effect] : m_effects) {
        if (effect->status() == QSoundEffect::Loading) return true;
    }
    return false;
}

}  // namespace hv::host
