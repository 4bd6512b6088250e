#pragma once

#include "story/game.h"

#include <functional>
#include <string_view>

// When the program ends by any way but the player's own in the window (the
// system's request to stop: SIGTERM, SIGHUP, SIGINT; the end of the desktop
// session; the terminal's end of input, or its reader gone), nobody may be
// there to answer a box or to read the screen. The last save is made then,
// and a failure of it is told in the session's words on standard error,
// after which the program ends with this status.
inline constexpr int kFailedSaveAtEndStatus = 1;

// save closes the session, makes its last save and tells whether that was
// written; where names the file as the session's words name it. Gives the
// program's exit status.
int saveAtTheEnd(const std::function<bool()> &save, const story::Game &game, std::string_view where);
