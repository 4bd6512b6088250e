#pragma once

#include "story/flag_rule.h"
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
// of one or two lines; a waiting text ends in "▼" and sets WaitClick. A null
// picture or text keeps what is on screen.
struct SceneRow {
    std::uint8_t scene = 0;
    ButtonCells buttons = kAllKept;
    const char *picture = nullptr;
    Words line1{};
    Words line2{};
    bool waits = false;
    std::optional<FlaggedCells> flagged{};
};

// The row of a scene number, or nothing for a number that has no scene.
const SceneRow *findScene(std::uint8_t scene);

// Scene 21, the game-over screen, shows only this text.
constexpr std::uint8_t kGameOverScene = 21;
constexpr Words kGameOverText =
    words("scene 21: game over", "　ゲームオーバーです。ロードするか始めからやり直してください。");

// What the row puts on screen in language, with its flagged cells where
// their rule holds.
ScreenUpdate screenOf(const SceneRow &row, const Progress &progress, const Language &language);

} // namespace story
