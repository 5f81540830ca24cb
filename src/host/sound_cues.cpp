#include "sound_cues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "sound_backend.h"

namespace hv::host {
namespace {

QString& ModuleFolder() {
    static QString folder;
    return folder;
}

}  // namespace

SoundCues::SoundCues() = default;
SoundCues::~SoundCues() = default;

void SoundCues::SetModuleFolder(const QString& folder) { ModuleFolder() = folder; }

bool SoundCues::available() {
    if (m_tried) return m_backend != nullptr;
    m_tried = true;
    const QString folder =
        ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
    // The library stays loaded when the QLibrary goes: the backend's code lives in it.
    QLibrary module(QDir(folder).filePath(QLatin1String(kSoundModuleName)));
    if (!module.load()) return false;  // missing, or Qt Multimedia missing on the machine
    const auto make = reinterpret_cast<SoundBackendFactory>(module.resolve(kSoundBackendFactory));
    if (make) m_backend.reset(make());
    return m_backend != nullptr;
}

int SoundCues::deviceCount() { return available() ? m_backend->deviceCount() : 0; }

void SoundCues::play(const QString& hostPath) {
    if (available()) m_backend->play(hostPath);
}

bool SoundCues::loading() const { return m_backend && m_backend->loading(); }

}  // namespace hv::host
