// The sound module: the sound cues on Qt Multimedia, one QSoundEffect per cue file. Nothing of
// Qt Multimedia is created before the first count or cue.
#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>
#include <map>
#include <memory>

#include "host/sound_backend.h"

namespace hv::host {
namespace {

class QtSoundBackend : public SoundBackend {
public:
    int deviceCount() override { return int(QMediaDevices::audioOutputs().size()); }

    void play(const QString& hostPath) override {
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

    bool loading() const override {
        for (const auto& [path, effect] : m_effects) {
            if (effect->status() == QSoundEffect::Loading) return true;
        }
        return false;
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;  // one per cue file
    QSoundEffect* m_playing = nullptr;
};

}  // namespace
}  // namespace hv::host

// The name is kSoundBackendFactory's.
extern "C" Q_DECL_EXPORT hv::host::SoundBackend* hvlaunch_sound_backend() {
    return new hv::host::QtSoundBackend;
}
