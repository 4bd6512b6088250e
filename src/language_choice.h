#pragma once

#include "command_line.h"
#include "story/language.h"

#include <QLocale>

// The language the game is played in: the one the command line names, else
// the first of the system's languages that the game has, else Japanese. A
// system in the C or POSIX locale asks for the game's own words, Japanese,
// as it does for every program.
const story::Language &chooseLanguage(const CommandLine &command, const QLocale &system = QLocale::system());
