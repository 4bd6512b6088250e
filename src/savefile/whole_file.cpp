#include "savefile/whole_file.h"

#include "savefile/leftover_temporaries.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace savefile {
namespace {

// The rename must not put a file in place whose bytes are still only in
// memory: after a power cut that would be an empty save.
bool syncToDisk(QFile &file)
{
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
    // The bytes and what reading them needs, as Qt's own QSaveFile does.
    return ::fdatasync(file.handle()) == 0;
#elif defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#else
    // Elsewhere the file is left to the system's own write-back.
    return file.flush();
#endif
}

// The path as the system names the file: on POSIX systems its bytes as they
// stand, with nothing to convert.
std::filesystem::path systemPath(const QString &path)
{
#ifdef Q_OS_UNIX
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#else
    return QFileInfo(path).filesystemFilePath();
#endif
}

// The temporary takes the old file's mode exactly, if there is an old file.
// Qt's permissions() also hold what this user may do, everything for root,
// and setting them would add those bits to the owner's.
bool takeOldMode(const QString &old, QFile &temporary)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(old).constData(), &status) != 0)
        return errno == ENOENT;
    return ::fchmod(temporary.handle(), status.st_mode & 07777) == 0;
#else
    const QFileInfo info(old);
    constexpr QFileDevice::Permissions thisUser = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    return !info.exists() || temporary.setPermissions(info.permissions() & ~thisUser);
#endif
}

} // namespace

bool replaceWholeFile(const QString &path, std::string_view bytes)
{
    // Qt's QSaveFile would do the same, but it names its temporary file after
    // the save with six random letters, as "sp.quenz.backup" is named, and a
    // clean-up could not tell its leftovers from a player's own copies.
    QFile temporary(temporaryFileFor(path));
    // NewOnly: never a file or a link that is already there. Unbuffered, so
    // that a failing write shows in write() itself.
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    bool written = takeOldMode(path, temporary)
                   && temporary.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size())
                   && syncToDisk(temporary);
    temporary.close();
    written = written && temporary.error() == QFileDevice::NoError;
    std::error_code renamed;
    if (written)
        std::filesystem::rename(systemPath(temporary.fileName()), systemPath(path), renamed);
    if (!written || renamed) {
        temporary.remove();
        return false;
    }
    return true;
}

} // namespace savefile
