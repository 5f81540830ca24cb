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

// An installation file whose [Drives] names the given drives ('c' -> folder, ...).
inline InstallationFile DrivesFile(std::initializer_list<std::pair<char, QString>> drives) {
    InstallationFile file;
    file.hasDrives = true;
    for (const auto& [letter, folder] : drives)
        file.drives.push_back({letter, folder.toStdString()});
    return file;
}

// A platform whose drive C: is the tree, started outside of it (C: at its root).
inline std::unique_ptr<HostPlatform> PlatformOn(const TempTree& tree) {
    return std::make_unique<HostPlatform>(DrivesFile({{'c', tree.root()}}), QStringLiteral("/"));
}

}  // namespace hv::host::test
