#pragma once

#include "story/language.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the program is asked on its command line, read in the GNU manner:
// --help and --version answer and end, --scale sizes the window, --speak
// starts the game's own voice, --text plays in the terminal instead, --lang
// chooses the language, anything else is refused.
struct CommandLine {
    enum class Action { Play, PrintHelp, PrintVersion, Refuse };

    Action action = Action::Play;
    int scale = 0; // 1 to 4 when given, else 0: the environment decides
    bool speak = false;
    bool text = false; // played in the terminal, without a window
    const story::Language *language = nullptr; // when given, else the system decides
    QString refusal{}; // with Refuse: what was wrong, in one line
};

// The arguments without the program's own name.
CommandLine readCommandLine(const QStringList &arguments);

// Prints what the command line asks for when that is not a game, in language,
// and gives the exit code; nothing when the game is to be played.
std::optional<int> answerWithoutWindow(const CommandLine &command, const story::Language &language);

// Says that there is no display and how to play without one, by the program
// as it was started (its argv[0]); gives the exit code.
int answerWithoutDisplay(const QString &program);
