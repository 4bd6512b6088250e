// The floor program that the game's start-up is measured against: the title
// screen, and Start over as the first File command.
#include "floor_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window(QCoreApplication::applicationDirPath());
    story::Game session;
    session.start();
    window.setNext(session.startOver());
    window.show();
    return app.exec();
}
