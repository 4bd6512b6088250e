// Starts the game as the program does, in the program folder named on the
// command line, starts a game over and then saves under a file size limit too
// small for the save file, by Save or by closing the window, as the second
// argument says. Prints the text of every box the save put up.
#include "message_box_answerer.h"
#include "savefile/file_size_signal.h"
#include "window_driver.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    savefile::ignoreFileSizeSignal();
    Form1 form(QString::fromLocal8Bit(argv[1]));
    form.show();
    trigger(form, "idstr");
    form.gameState().Scene = 30;

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 10;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    MessageBoxAnswerer answerer;
    if (std::strcmp(argv[2], "close") == 0)
        form.close();
    else
        trigger(form, "idsave");
    for (const MessageBoxAnswerer::Seen &box : answerer.seen())
        std::puts(box.text.toUtf8().constData());
    return 0;
}
