/*
 * Condenses what the system reports of a regular file into a value that can be compared, and
 * judges whether its times are old enough to rely on. Callers need both: identityOf to notice a
 * change, isSettled to know that a change would be noticed.
 */
#include "files/file_identity.h"

#include <QDateTime>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <QFile>

#include <sys/stat.h>
#else
#include <QFileInfo>
#endif

namespace files {

#ifdef Q_OS_UNIX

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat status {};
    // stat follows symbolic links, so a link counts as the file it leads to.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    // Joins seconds and nanoseconds into one count: 5 s and 20 ns become 5'000'000'020.
    return FileIdentity{.device = std::uint64_t(status.st_dev),
                        .inode = std::uint64_t(status.st_ino),
                        .size = std::int64_t(status.st_size),
                        .modifiedNs = std::int64_t(status.st_mtim.tv_sec) * kNsPerSecond + status.st_mtim.tv_nsec,
                        .changedNs = std::int64_t(status.st_ctim.tv_sec) * kNsPerSecond + status.st_ctim.tv_nsec};
}

#else

// Without device and inode numbers, a file replaced by another shows by its
// times, which a replacement sets anew.
std::optional<FileIdentity> identityOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    constexpr std::int64_t kNsPerMs = 1'000'000;
    return FileIdentity{.size = info.size(),
                        .modifiedNs = info.lastModified().toMSecsSinceEpoch() * kNsPerMs,
                        .changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * kNsPerMs};
}

#endif

bool isSettled(const FileIdentity &identity)
{
    constexpr std::int64_t kNsPerMs = 1'000'000;
    const std::int64_t nowNs = QDateTime::currentMSecsSinceEpoch() * kNsPerMs;
    // The later time decides, and the comparison is strict: at 10 s, a file changed at 7.9 s is
    // settled, one changed at 8 s is not. A time in the future is never settled.
    return std::max(identity.modifiedNs, identity.changedNs) < nowNs - kTimeStepNs;
}

} // namespace files
