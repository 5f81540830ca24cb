// Files as the launcher uses them, on host paths: the test for an ordinary file, sequential
// text input and output in the ANSI code page, and the copy. Every message names the file
// as the caller knows it (shown, its Windows form).
#pragma once

#include <QFile>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "core/platform.h"

namespace hv::host {

// True when a listing yields an ordinary file: not hidden (off Windows: a name that begins
// with "."), not a system file (off Windows: anything but a regular file or a link to one),
// not a folder. With listFolder the files of the folder are listed; otherwise the path
// itself, whose last name may hold the wildcards * and ? on Windows only (elsewhere they are
// characters of a name, and the name is taken as it stands). A listing that cannot be made
// yields nothing.
bool ListsOrdinaryFile(const QString& hostPath, bool listFolder);

// Opens the file for reading only when it is a regular file (or a link to one): a FIFO, a
// device or a folder is refused without waiting in open(). reason says why it failed.
bool OpenRegularFile(QFile& file, std::string& reason);

// Sequential input of a file, handed out in decoded pieces of at most 64 KiB of the file.
std::unique_ptr<TextInput> OpenTextInput(const QString& hostPath, const std::string& shown,
                                         std::string& error);

// Replaces the file with the content encoded in the ANSI code page: a temporary file in the
// same folder is written, flushed to disk and renamed over the target, so the existing file
// keeps its content when anything fails. A write that did not wholly reach the disk (a full
// disk) fails. A read-only target fails (also for a user who may write anyway, such as root),
// and so does a target that is not a regular file. When the folder refuses the temporary file
// but the file itself may be written, the file is written in place with the same checks.
bool WriteTextFile(const QString& hostPath, std::string_view utf8, const std::string& shown,
                   std::string& error);

// Copies a file over the target, replacing it the same way.
bool CopyFile(const QString& fromHost, const QString& toHost, const std::string& shownFrom,
              const std::string& shownTo, std::string& error);

}  // namespace hv::host
