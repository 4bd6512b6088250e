/*
 * Goes by the marker being a file; its content is never read.
 */
#include "savefile/portable_folder.h"

#include <QDir>
#include <QFileInfo>

namespace savefile {

bool isPortableGameFolder(const QString &programFolder)
{
    return QFileInfo(QDir(programFolder).filePath(QLatin1String(kPortableMarker))).isFile();
}

} // namespace savefile
