#pragma once

#include "story/progress.h"

#include <string>

namespace story {

// Everything of the game that changes while it runs: the saved progress, and
// what only lives as long as the program does. The story flags are set to 1 by
// the story and to 0 by Start over; a loaded value is kept as it is.
struct GameState : Progress {
    std::uint8_t WaitClick = 0; // 1 while the text waits for a click
    std::uint8_t CreditStep = 0; // the credits slide the next tick shows
    std::string PicExt;

    friend bool operator==(const GameState &, const GameState &) = default;
};

} // namespace story
