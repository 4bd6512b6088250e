#include "system/display.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <utility>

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

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's message handler is one function for the whole program.
QtMessageHandler previousHandler = nullptr;
std::function<int()> noDisplayAnswer;
QList<HeldMessage> held;

void tellAll(const QList<HeldMessage> &messages)
{
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    held.append({type, QByteArray(context.category ? context.category : ""), text});
    if (type != QtFatalMsg)
        return;
    // The display was the fault when the platform's own code spoke, not only
    // the loader of its plugin (which speaks after it too).
    const bool displayRefused = std::ranges::any_of(held, [](const HeldMessage &message) {
        return message.category.startsWith("qt.qpa.") && message.category != "qt.qpa.plugin";
    });
    if (!displayRefused) {
        qInstallMessageHandler(previousHandler);
        tellAll(std::exchange(held, {}));
        return; // Qt aborts, as it would have
    }
    // Nothing is open yet and nothing is to save: the program ends here.
    const int status = noDisplayAnswer();
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace

DisplayOpening::DisplayOpening(std::function<int()> noDisplay)
{
    noDisplayAnswer = std::move(noDisplay);
    previousHandler = qInstallMessageHandler(holdWhileOpening);
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(previousHandler);
    noDisplayAnswer = nullptr;
    tellAll(std::exchange(held, {}));
}
