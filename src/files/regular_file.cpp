#include "files/regular_file.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace files {

#ifdef Q_OS_UNIX

OpenOutcome openRegularFile(QFile &file, const QString &path)
{
    // Non-blocking, so that a FIFO opens at once and can be told apart by the
    // descriptor's own type, which no later rename can change.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? OpenOutcome::Missing : OpenOutcome::NotReadable;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return OpenOutcome::NotReadable;
    }
    return OpenOutcome::Opened;
}

#else

OpenOutcome openRegularFile(QFile &file, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return OpenOutcome::Missing;
    file.setFileName(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return OpenOutcome::NotReadable;
    return OpenOutcome::Opened;
}

#endif

} // namespace files
