#include "files/replaceable_file.h"

#include <QFileInfo>

namespace files {

std::optional<QString> replaceableFile(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.isSymLink() && !info.exists())
        return path;
    // isFile() follows every link and holds only for a regular file at the
    // end; a dangling link does not exist. Root may write any file, so the
    // owner's write bit decides as well: a file the player made read-only
    // stays so whoever plays.
    if (!info.isFile() || !info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner))
        return std::nullopt;
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

} // namespace files
