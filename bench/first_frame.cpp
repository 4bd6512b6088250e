// Linked into a program for measuring it, this ends the program once its
// first frame has been painted. With FIRST_FRAME_THEN naming an action of its
// window, it triggers that action first and ends after the frame that follows.

// It asks Qt Core alone, so that it loads nothing into the game that the
// game would not load itself.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch() : then(qEnvironmentVariable("FIRST_FRAME_THEN")) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !framePainting) {
            framePainting = true;
            window = watched;
            while (window->parent())
                window = window->parent();
            // Queued, so it runs once the whole frame is painted and flushed.
            QMetaObject::invokeMethod(this, &FirstFrameWatch::framePainted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void framePainted()
    {
        framePainting = false;
        if (then.isEmpty()) {
            // exit(), not quit(): no window is closed, so the game saves nothing.
            QCoreApplication::exit(0);
            return;
        }
        QObject *action = window->findChild<QObject *>(then);
        then.clear();
        if (!action || !QMetaObject::invokeMethod(action, "trigger")) {
            QCoreApplication::exit(1);
            return;
        }
    }

    QString then;
    QObject *window = nullptr; // the window of the frame being painted
    bool framePainting = false;
};

void watchFirstFrame()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch);
    // A program that never paints must still end, as a failed run.
    QTimer::singleShot(10'000, QCoreApplication::instance(), [] { QCoreApplication::exit(2); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)
