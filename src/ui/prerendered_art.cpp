/*
 * Keeps a list of ready-made pictures and lets a label paint one in place of its own text or
 * image. At each paint the label checks that the pictures can be used, builds its key and looks it
 * up; if either step fails, QLabel draws as usual. The list and its pixels are not copied, so they
 * must outlive their use.
 */
#include "prerendered_art.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cstring>

namespace hv::ui {
namespace {

std::span<const PrerenderedPicture>& Registered() {
    static std::span<const PrerenderedPicture> pictures;
    return pictures;
}

}  // namespace

void RegisterPrerenderedArt(std::span<const PrerenderedPicture> pictures) {
    Registered() = pictures;
}

bool UsePrerenderedArt() {
    if (Registered().empty()) return false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // One screen at 1.25 is enough to turn the pictures off for all.
        if (screen->devicePixelRatio() != 1.0) return false;
    }
    return true;
}

std::optional<QImage> PrerenderedImage(const QString& key) {
    const QByteArray wanted = key.toUtf8();
    for (const PrerenderedPicture& p : Registered()) {
        if (std::strcmp(p.key, wanted.constData()) == 0) {
            return QImage(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height,
                          p.width * 4, QImage::Format_ARGB32_Premultiplied);
        }
    }
    return std::nullopt;
}

QString PrerenderKey(const QLabel& label) {
    return label.text().isEmpty() ? label.objectName()
                                  : label.objectName() + QLatin1Char(':') + label.text();
}

void ArtLabel::paintEvent(QPaintEvent* event) {
    if (UsePrerenderedArt()) {
        if (const auto image = PrerenderedImage(PrerenderKey(*this))) {
            QPainter p(this);
            p.drawImage(0, 0, *image);
            return;
        }
    }
    QLabel::paintEvent(event);
}

}  // namespace hv::ui
