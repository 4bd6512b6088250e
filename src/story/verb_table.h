#pragma once

#include "story/flag_rule.h"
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

// Acting in place: a text goes up and the scene is not presented again.
struct ActionRow {
    Button button = Button::Command1;
    std::uint8_t scene = 0;
    FlagRule when{};
    Words line1{};
    Words line2{};
    const char *picture = nullptr;
    bool waits = false; // the text ends in "▼": all four buttons off, WaitClick 1
    bool disablesCommand3 = false;
    bool blanksCaptions = false;
    std::uint8_t Progress::*raises = nullptr; // a story flag set to 1
    std::optional<std::uint8_t> waitsAt{};     // the scene number the text waits at
};

const TravelRow *findTravel(Button button, const Progress &progress);
const ActionRow *findAction(Button button, const Progress &progress);

} // namespace story
