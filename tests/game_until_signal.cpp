#include "window/form1.h"
#include "window/session_end.h"

#include <QApplication>

// A game in progress that waits to be ended from outside: the game window
// with the program's handling of the session's end, in the program folder
// named on the command line.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Form1 form(QString::fromLocal8Bit(argv[1]));
    form.show();
    form.idstr_Click();
    // In KaQ's speech, holding the sword: the checkpoint is KaQ's scene.
    form.gameState().Scene = 11;
    form.gameState().GotSword = 1;
    // Installed last, so that a test which sees the signals caught knows the
    // game is ready.
    quitOnSessionEnd(app);
    return app.exec();
}
