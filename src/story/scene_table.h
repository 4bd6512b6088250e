#pragma once

#include "story/flag_rule.h"
#include "story/scenes.h"
#include "story/screen_cells.h"

#include <optional>

namespace story {

// What a scene shows while a flag rule holds: another cell for one button,
// another picture, or both.
struct FlaggedCells {
    FlagRule when{};
    std::optional<Button> button{};
    ButtonCell cell{};
    const char *picture = nullptr;
};

// One scene as it is presented: the buttons, then the picture and the text
// of one or two lines. A null picture or text keeps what is on screen.
// A scene whose text waits (it ends in "▼" and sets WaitClick) names the
// scene that a click on it leads to. A scene may also set a story flag, stay
// at another scene without presenting it, or start the credits.
struct SceneRow {
    std::uint8_t scene = 0;
    ButtonCells buttons = kAllKept;
    const char *picture = nullptr;
    Words line1{};
    Words line2{};
    std::optional<FlaggedCells> flagged{};
    std::optional<std::uint8_t> next{};
    std::uint8_t Progress::*raises = nullptr;
    std::optional<std::uint8_t> staysAt{};
    bool startsCredits = false;
};

// The row of a scene number, or nothing for a number that has no scene.
const SceneRow *findScene(std::uint8_t scene);

// What the row puts on screen in language, with its flagged cells where
// their rule holds.
ScreenUpdate screenOf(const SceneRow &row, const Progress &progress, const Language &language);

} // namespace story
