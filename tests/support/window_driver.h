#pragma once

#include "program_folder.h"
#include "road.h"
#include "screen.h"
#include "window/form1.h"

class QPushButton;
class QTimer;

// The player's ways into the real window: a verb button, the text, a menu
// command; and the credits timer, whose ticks the tests call instead of
// waiting for them.
QPushButton *verbButton(const Form1 &form, story::Button button);
void clickText(Form1 &form);
void trigger(Form1 &form, const char *action);
void play(Form1 &form, Action action);
QTimer *creditsTimer(const Form1 &form);

// A control of the window by its name; a missing one ends the test.
template <typename T> T *child(const Form1 &form, const char *name)
{
    T *found = form.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// What the game screen shows, read from the widgets.
Screen screenOf(const Form1 &form);

// Plays on the shortest road from wherever the game is until the credits
// have rolled; false when the road is lost.
bool playToTheEnd(Form1 &form);

// A shown window in a fresh program folder, on the title screen. Tests that
// press keys wait until it is active, as a window manager would make it.
struct ShownWindow {
    enum class Until { Exposed, Active };

    ProgramFolder folder;
    Form1 form{folder.path()};

    explicit ShownWindow(Until until = Until::Exposed);
};

// The same, with a game started over.
struct StartedGame : ShownWindow {
    explicit StartedGame(Until until = Until::Exposed);
    // Presents a scene as if the story had led there.
    void enter(const GameState &state);
};
