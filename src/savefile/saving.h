#pragma once

#include "savefile/save_place.h"
#include "story/game.h"

#include <string>
#include <string_view>

// What every front-end does with the save of a session's answer, and with a
// save that fails.
namespace savefile {

// Writes bytes where this run saves; false when they could not be written.
bool writeSave(const SavePlace &place, std::string_view bytes);

// The session's words for a save that could not be written where this run
// saves.
std::string failedSaveWords(const story::Game &game, const SavePlace &place);

// The exit status of a program ended from outside whose last save failed.
inline constexpr int kSaveFailedExitStatus = 1;

// For a program that the system ends (SIGTERM, SIGHUP, SIGINT, the end of the
// desktop session), when nobody is there to answer a box: saves as closing
// does, tells a failed save on standard error, and ends the session, so that
// nothing saves after it. Gives the program's exit status: 0, or
// kSaveFailedExitStatus.
int saveAsTheProgramEnds(story::Game &game, const SavePlace &place);

} // namespace savefile
