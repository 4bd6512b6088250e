// The floor program that the game's start-up is measured against.
#include "floor_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vorn")));
    window.show();
    return app.exec();
}
