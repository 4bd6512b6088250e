#include "window/session_end.h"

#include "system/termination_signals.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <memory>

void quitOnSessionEnd(QGuiApplication &app, std::function<int()> saveWithoutBox)
{
    // exit() leaves every event loop, a box's too, and closes no window, so
    // that nothing saves a second time on the way out.
    auto end = [saveWithoutBox = std::move(saveWithoutBox), ending = std::make_shared<bool>(false)] {
        if (*ending)
            return;
        *ending = true;
        QCoreApplication::exit(saveWithoutBox());
    };
    // The session manager asks before it ends the session; the game ends
    // then, rather than wait to be killed.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [end](QSessionManager &) { end(); });
    auto *requests = new TerminationSignals(&app);
    QObject::connect(requests, &TerminationSignals::received, &app, end);
}
