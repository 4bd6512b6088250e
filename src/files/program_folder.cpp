#include "files/program_folder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace files {
namespace {

// The program's real path, links resolved, as bytes; empty where the system
// does not tell it so.
QByteArray realProgramPath()
{
#ifdef Q_OS_LINUX
    QByteArray path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), std::size_t(path.size()));
        if (length < 0)
            return {};
        if (length < path.size())
            return path.left(length);
        path.resize(path.size() * 2);
    }
#else
    // Elsewhere Qt's own answer names the folder faithfully: Windows and
    // macOS name files in Unicode.
    return {};
#endif
}

// Makes folder, given as bytes, the current folder.
bool enterFolder(const QByteArray &folder)
{
#ifdef Q_OS_UNIX
    return ::chdir(folder.constData()) == 0;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace

QString programFolder()
{
    const QByteArray program = realProgramPath();
    const qsizetype slash = program.lastIndexOf('/');
    if (slash < 0)
        return QCoreApplication::applicationDirPath();
    const QByteArray folder = slash == 0 ? QByteArray("/") : program.left(slash);
    const QString named = QFile::decodeName(folder);
    if (QFile::encodeName(named) == folder)
        return named;
    if (enterFolder(folder))
        return QStringLiteral(".");
    return QCoreApplication::applicationDirPath();
}

} // namespace files
