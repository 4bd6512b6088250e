#include "system/display.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // A desktop here is X11 or Wayland, each named by its variable. A platform
    // that the user names, such as offscreen, VNC or Wayland itself, is left
    // to Qt; only X11 cannot do without its variable.
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (named.isEmpty())
        return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    for (const QByteArray &platform : named.split(';')) {
        // Options may follow the name: "offscreen:fontengine=freetype".
        if (platform.split(':').constFirst() != "xcb" || !qEnvironmentVariableIsEmpty("DISPLAY"))
            return true;
    }
    return false;
#else
    // The system's own window manager is always there.
    return true;
#endif
}
