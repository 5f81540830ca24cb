// The shared file dialog on Qt: an open dialog that also takes the name of a file that does
// not exist yet, for File > Open and File > Save As alike.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "core/platform.h"
#include "drive_map.h"

namespace hv::host {

// "description|pattern|description|pattern" as Qt name filters ("description (pattern)");
// several patterns of one entry are separated by ";". Matching ignores letter case.
QStringList NameFilters(const std::string& filter);

// The host folder the dialog opens in: the initial folder, or, when it is a file or does not
// exist, the nearest folder above it on its drive that exists; the current folder when none
// of it exists or when it is "NONE".
QString StartFolder(const std::string& initialFolder, const DriveMap& drives);

// The dialog, ready to be shown modally. A request that does not set the file name, with an
// empty one, offers lastName.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request,
                                             const DriveMap& drives, const QString& lastName,
                                             QWidget* parent);

}  // namespace hv::host
