#include "command_line.h"
#include "savefile/file_size_signal.h"
#include "story/texts.h"
#include "window/form1.h"
#include "window/session_end.h"
#include "window/story_text.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = readCommandLine(arguments);
    // Answered before the application exists, so that they need no display.
    if (const std::optional<int> exitCode = answerWithoutWindow(command))
        return *exitCode;
    // Qt reads its scale when the application starts; a whole factor keeps
    // every pixel of the small window sharp.
    if (command.scale != 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(command.scale));

    QApplication app(argc, argv);
    savefile::ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("morketta"));
    QApplication::setApplicationDisplayName(fromStory(story::texts::kGameTitle));
    QApplication::setApplicationVersion(QStringLiteral(MORKETTA_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORKETTA_APP_ID));

    Form1 window(QCoreApplication::applicationDirPath());
    if (command.speak && !window.switchVoiceOn())
        std::fputs("morketta: no speech engine is available; playing without the game's voice\n", stderr);
    quitOnSessionEnd(app);
    window.show();
    return app.exec();
}
