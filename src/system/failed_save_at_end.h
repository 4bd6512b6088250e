#pragma once

#include <string_view>

// When the system ends the program (SIGTERM, SIGHUP, SIGINT, the end of the
// desktop session), nobody is there to answer a box or to read the screen.
// A front-end whose last save then failed tells the session's words for it
// here: on standard error, after which the program ends with this status.
inline constexpr int kFailedSaveAtEndStatus = 1;

// Writes words and a line end to standard error; gives kFailedSaveAtEndStatus.
int tellFailedSaveAtEnd(std::string_view words);
