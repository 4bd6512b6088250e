#include "window/session_end.h"

#include "system/termination_signals.h"

#include <QGuiApplication>
#include <QSessionManager>

void quitOnSessionEnd(QGuiApplication &app)
{
    // The session manager asks before it ends the session; the game closes
    // then, as its window would, rather than wait to be killed.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager &) { QCoreApplication::quit(); });
    auto *requests = new TerminationSignals(&app);
    QObject::connect(requests, &TerminationSignals::received, &app, &QCoreApplication::quit);
}
