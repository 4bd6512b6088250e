#pragma once

#include "story/flag_rule.h"
#include "story/screen.h"

#include <optional>

// A cell of a scene that a flag rule replaces: one button, the picture, or both.
struct SceneVariant {
    FlagRule when;
    int button = -1;
    ButtonCell cell;
    const char *picture = nullptr;
};

struct SceneRow {
    quint8 scene = 0;
    Screen screen;
    std::optional<SceneVariant> variant;
};

// The row of a scene number, or nothing for a number that has no scene.
const SceneRow *findScene(quint8 scene);

// The row's screen with its variant applied when the variant's rule holds.
Screen resolveScreen(const SceneRow &row, const GameState &state);

// Screens that belong to no scene number.
extern const Screen kGameOverScreen;
extern const Screen kNoSaveScreen;
extern const Screen kUnreadableSaveScreen;
