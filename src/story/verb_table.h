#pragma once

#include "story/flag_rule.h"
#include "story/scenes.h"
#include "story/screen_update.h"
#include "story/words.h"

#include <optional>

// What the four verb buttons do, by button and scene. For one button and
// scene the first row whose rule holds is the one that runs.
namespace story {

// Moving the hero: the new scene is presented.
struct TravelRow {
    Button button = Button::Command1;
    std::uint8_t scene = 0;
    FlagRule when{};
    std::uint8_t to = 0;
};

// Acting in place: a text goes up and the scene is not presented again. A
// text that waits (it ends in "▼": all four buttons off, WaitClick 1) names
// the scene a click on it leads to, and may wait at a number of its own,
// which is what a save made while it waits holds.
struct ActionRow {
    Button button = Button::Command1;
    std::uint8_t scene = 0;
    FlagRule when{};
    Words line1{};
    Words line2{};
    const char *picture = nullptr;
    bool disablesCommand3 = false;
    bool blanksCaptions = false;
    std::uint8_t Progress::*raises = nullptr; // a story flag set to 1
    std::optional<std::uint8_t> next{};
    std::optional<std::uint8_t> waitsAt{};
};

const TravelRow *findTravel(Button button, const Progress &progress);
const ActionRow *findAction(Button button, const Progress &progress);

// The scene that a click leads to from a text that waits at scene, as the
// row that put the text up names it; nothing where no text waits there.
std::optional<std::uint8_t> nextAfterWaiting(std::uint8_t scene);

} // namespace story
