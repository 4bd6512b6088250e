// Linked into a program for measuring it, this ends the program once its
// first frame has been painted. With FIRST_FRAME_THEN naming an action of its
// window, it triggers that action first and ends after the frame that follows.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch() : then(qEnvironmentVariable("FIRST_FRAME_THEN")) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !framePainting) {
            framePainting = true;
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
        QAction *action = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            action = action ? action : window->findChild<QAction *>(then);
        then.clear();
        if (!action) {
            QCoreApplication::exit(1);
            return;
        }
        action->trigger();
    }

    QString then;
    bool framePainting = false;
};

void watchFirstFrame()
{
    qApp->installEventFilter(new FirstFrameWatch);
    // A program that never paints must still end, as a failed run.
    QTimer::singleShot(10'000, qApp, [] { QCoreApplication::exit(2); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)
