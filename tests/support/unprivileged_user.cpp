#include "unprivileged_user.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool runsAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

QStringList asUnprivilegedUser(const QStringList &command)
{
    // 65534 is "nobody" and its group on Debian and most other systems.
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")}
           + command;
}
