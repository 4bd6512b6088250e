#include "command_line.h"
#include "files/program_folder.h"
#include "language_choice.h"
#include "savefile/file_size_signal.h"
#include "scale_factor.h"
#include "story/texts.h"
#include "system/display.h"
#include "terminal/text_front_end.h"
#include "window/form1.h"
#include "window/session_end.h"
#include "window/story_text.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// What both ways to play need first: the names that the save's user folder
// is found by, and a save past the file size limit failing rather than
// killing the program.
void setUpTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("morketta"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MORKETTA_VERSION));
    savefile::ignoreFileSizeSignal();
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = readCommandLine(arguments);
    const story::Language &language = chooseLanguage(command);
    // Answered before the application exists, so that they need no display.
    if (const std::optional<int> exitCode = answerWithoutWindow(command, language))
        return *exitCode;
    if (command.text) {
        terminal::prepareStandardStreams();
        // No GUI application: no platform plugin is loaded, no display needed.
        QCoreApplication app(argc, argv);
        setUpTheProgram();
        return TextFrontEnd(files::programFolder(), language).exec();
    }
    if (!displayAvailable())
        return answerWithoutDisplay();
    // Qt reads its scale when the application starts; a whole factor keeps
    // every pixel of the small window sharp.
    if (command.scale != 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(command.scale));
    else
        dropUnusableScaleFactor();

    std::optional<DisplayOpening> opening(std::in_place, answerWithoutDisplay);
    QApplication app(argc, argv);
    opening.reset();
    setUpTheProgram();
    QApplication::setApplicationDisplayName(fromStory(language.say(story::texts::kGameTitle)));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORKETTA_APP_ID));

    Form1 window(files::programFolder(), language);
    if (command.speak)
        window.switchVoiceOn(
            [] { std::fputs("morketta: no speech engine is available; playing without the game's voice\n", stderr); });
    quitOnSessionEnd(app, [&window] { return window.saveAsTheProgramEnds(); });
    window.show();
    const int exitStatus = app.exec();
    if (!window.closeVoice()) {
        // Its thread still waits on the speech server and would meet the
        // libraries' teardown when it comes back; the game is saved, and
        // nothing else is left to do. Only the program's own streams are
        // flushed: the speech library holds the lock of its own.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(exitStatus);
    }
    return exitStatus;
}
