// The entry of the window's library: the game in its window, once the
// program has read its command line and found a display.
#include "story/texts.h"
#include "window/form1.h"
#include "window/session_end.h"
#include "window/story_text.h"
#include "window/window_part.h"

#include <QApplication>

#include <cstdio>
#include <type_traits>

extern "C" Q_DECL_EXPORT int morkettaPlayInWindow(int &argc, char **argv, const window_part::Request &request)
{
    const story::Language &language = *story::languageOf(request.languageCode);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(fromStory(language.say(story::texts::kGameTitle)));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORKETTA_APP_ID));

    Form1 window(request.programFolder, language);
    if (request.speak && !window.switchVoiceOn())
        std::fputs("morketta: no speech engine is available; playing without the game's voice\n", stderr);
    quitOnSessionEnd(app, [&window] { return window.saveAsTheProgramEnds(); });
    window.show();
    return app.exec();
}

// The program names the entry by its name alone; its type is checked here.
static_assert(std::is_same_v<decltype(&morkettaPlayInWindow), window_part::Entry>);
