#pragma once

#include <QFile>
#include <QString>

// Opens a file for reading only when it is a regular file. A FIFO, a device or
// a folder in its place is refused without waiting: opening a FIFO for
// reading would otherwise block until some writer appears.
namespace files {

enum class OpenOutcome { Opened, Missing, NotReadable };

OpenOutcome openRegularFile(QFile &file, const QString &path);

} // namespace files
