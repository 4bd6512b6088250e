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
    // end; a dangling link does not exist.
    if (!info.isFile() || !info.isWritable())
        return std::nullopt;
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

} // namespace files
