/*
 * Builds a file dialog from a request whose folder is a Windows path and whose filter is a list
 * divided by bars. BuildFileDialog fills it in from NameFilters and StartFolder and hands it to
 * the caller, who owns it and has to show it. StartFolder turns to the current drive's folder,
 * then the user's home, when the wanted path leads nowhere.
 */
#include "file_dialog.h"

#include <QDir>
#include <QFileInfo>

namespace hv::host {
namespace {

// The folder above an absolute Windows path on its drive; the root stays the root.
std::string ParentOf(const std::string& path) {
    const size_t cut = path.rfind('\\');
    // A cut at 2 is the root's own backslash, which is kept: C:\QUAKE2 gives C:\, not C:.
    if (cut == std::string::npos || cut <= 2) return path.substr(0, 3);
    return path.substr(0, cut);
}

QString CurrentHostFolder(const DriveMap& drives) {
    std::string error;
    if (drives.currentDrive() != 0) {
        const auto host = drives.hostPath(drives.currentFolder(drives.currentDrive()), error);
        if (host && QFileInfo(*host).isDir()) return *host;
    }
    return QDir::homePath();
}

}  // namespace

QStringList NameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList out;
    // Descriptions and patterns come in pairs, and a last part without a partner is left out.
    // Texts|*.txt;*.cfg gives Texts (*.txt *.cfg).
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        const QString description = parts[k].trimmed();
        QStringList patterns = parts[k + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        const QString pattern = patterns.join(QLatin1Char(' '));
        if (pattern.isEmpty()) continue;
        // Qt takes the patterns from the last parentheses; a description that already ends
        // with them is shown as it is.
        const QString tail = QLatin1Char('(') + pattern + QLatin1Char(')');
        out << (description.endsWith(tail, Qt::CaseInsensitive)
                    ? description
                    : (description.isEmpty() ? tail : description + QLatin1Char(' ') + tail));
    }
    return out;
}

QString StartFolder(const std::string& initialFolder, const DriveMap& drives) {
    std::string error;
    // NONE stands for no folder and must be caught here, since absolute would take it as a
    // relative name.
    auto path = initialFolder == "NONE" ? std::nullopt : drives.absolute(initialFolder, error);
    if (!path) return CurrentHostFolder(drives);
    while (true) {
        const auto host = drives.hostPath(*path, error);
        if (host && QFileInfo(*host).isDir()) return *host;
        const std::string parent = ParentOf(*path);
        // The root is its own parent; without this test a drive whose root folder is missing would
        // loop for ever.
        if (parent == *path) break;
        path = parent;
    }
    return CurrentHostFolder(drives);
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request,
                                             const DriveMap& drives, const QString& lastName,
                                             QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setWindowTitle(QString::fromStdString(request.title));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
#ifndef Q_OS_WIN
    // The desktops' own open dialogs refuse names of files that do not exist yet.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog->setOption(QFileDialog::DontConfirmOverwrite);  // the launcher asks on its own
    dialog->setWindowModality(Qt::ApplicationModal);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) dialog->setNameFilters(filters);
    dialog->setDirectory(StartFolder(request.initialFolder, drives));
    QString name = QString::fromStdString(request.fileName);
    // With setsFileName an empty name or NONE leaves nothing selected; without it an empty name
    // falls back on lastName.
    if (request.setsFileName) {
        if (request.fileName == "NONE") name.clear();
    } else if (name.isEmpty()) {
        name = lastName;
    }
    if (!name.isEmpty()) dialog->selectFile(name);
    return dialog;
}

}  // namespace hv::host
