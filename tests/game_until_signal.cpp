#include "window/form1.h"
#include "window/session_end.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string_view>

// A game in progress that waits to be ended from outside: the game window
// with the program's handling of the session's end, in the program folder
// named on the command line. With "box" after it, the version box is open
// meanwhile, and "box" is printed once it is.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 && !(argc == 3 && std::string_view(argv[2]) == "box"))
        return 2;
    Form1 form(QString::fromLocal8Bit(argv[1]));
    form.show();
    form.idstr_Click();
    // In KaQ's speech, holding the sword: the checkpoint is KaQ's scene.
    form.gameState().Scene = 11;
    form.gameState().GotSword = 1;
    // Installed last, so that a test which sees the signals caught knows the
    // game is ready.
    quitOnSessionEnd(app, [&form] { return form.saveAsTheProgramEnds(); });
    if (argc == 3) {
        QTimer::singleShot(0, &form, &Form1::idver_Click);
        // Runs within the box's own event loop.
        QTimer::singleShot(100, [] {
            if (QApplication::activeModalWidget()) {
                std::puts("box");
                std::fflush(stdout);
            }
        });
    }
    return app.exec();
}
