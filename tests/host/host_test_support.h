// Small helpers of the host tests: a temporary folder as drive C:, files made in it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "host/host_platform.h"

namespace hv::host::test {

// A temporary folder below the test's working folder (a build folder, where programs may
// be run, unlike a /tmp mounted without exec).
class TempTree {
public:
    TempTree() : m_dir(QDir::current().filePath(QStringLiteral("tree-XXXXXX"))) {}

    bool ok() const { return m_dir.isValid(); }
    QString root() const { return QDir(m_dir.path()).canonicalPath(); }
    QString path(const QString& relative) const { return root() + QLatin1Char('/') + relative; }

    // Makes the file (and its folders) with the content; returns its path.
    QString file(const QString& relative, const QByteArray& content = "x") const {
        const QString p = path(relative);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        if (f.open(QIODevice::WriteOnly)) f.write(content);
        return p;
    }
    QString folder(const QString& relative) const {
        const QString p = path(relative);
        QDir().mkpath(p);
        return p;
    }
    QByteArray read(const QString& relative) const {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
};

// A platform with the given drives ('c' -> host folder, ...), started outside of them (each
// drive at its root).
inline std::unique_ptr<HostPlatform> PlatformWith(std::vector<DriveMap::Drive> drives) {
    return std::make_unique<HostPlatform>(Installation{}, std::move(drives), QDir::rootPath());
}

// A platform whose drive C: is the tree.
inline std::unique_ptr<HostPlatform> PlatformOn(const TempTree& tree) {
    return PlatformWith({{'c', tree.root()}});
}

}  // namespace hv::host::test
