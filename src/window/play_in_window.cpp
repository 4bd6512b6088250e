// The entry of the window's library: the game in its window, once the
// program has read its command line and found a display.
#include "command_line.h"
#include "story/texts.h"
#include "system/display.h"
#include "window/form1.h"
#include "window/session_end.h"
#include "window/story_text.h"
#include "window/window_part.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>

extern "C" Q_DECL_EXPORT int morkettaPlayInWindow(int &argc, char **argv, const window_part::Request &request)
{
    const story::Language &language = *story::languageOf(request.languageCode);
    // A display that is named but cannot be opened is answered as none is.
    const QString program = QString::fromLocal8Bit(argv[0]);
    std::optional<DisplayOpening> opening(std::in_place, [&program] { return answerWithoutDisplay(program); });
    QApplication app(argc, argv);
    opening.reset();
    QApplication::setApplicationDisplayName(fromStory(language.say(story::texts::kGameTitle)));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORKETTA_APP_ID));

    Form1 window(request.programFolder, language);
    if (request.speak)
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

// The program names the entry by its name alone; its type is checked here.
static_assert(std::is_same_v<decltype(&morkettaPlayInWindow), window_part::Entry>);
