#pragma once

#include "story/flag_rule.h"

namespace story {

// The story's conditions, shared by the scene table and the verb buttons so
// that what a scene offers and what the button then does cannot drift apart.
constexpr FlagRule kKaqNotMoved{{&Progress::KaqMoved, 0}};
constexpr FlagRule kSwordNotWon{{&Progress::GotSword, 0}};
constexpr FlagRule kSwordToTrade{{&Progress::GotSword, 1}, {&Progress::GotFlute, 0}};
constexpr FlagRule kFluteReady{{&Progress::GotFlute, 1}, {&Progress::KaqMoved, 1}};
constexpr FlagRule kFluteBlown{{&Progress::FluteBlown, 1}};

// The scene a saved game resumes at: the house for 2..8, the map for 9,
// otherwise the start of the scene's group of ten.
constexpr std::uint8_t CheckpointScene(std::uint8_t scene)
{
    if (scene >= 2 && scene <= 8)
        return 2;
    if (scene == 9)
        return 9;
    return static_cast<std::uint8_t>(scene / 10 * 10);
}

} // namespace story
