#pragma once

#include "story/flag_rule.h"

#include <optional>

// What the four verb buttons do, by button (1 to 4) and scene. For one button
// and scene the first row whose rule holds is the one that runs.

// Moving the hero: the new scene is presented.
struct TravelRow {
    int button = 0;
    quint8 scene = 0;
    FlagRule when;
    quint8 to = 0;
};

// Acting in place: a text goes up and the scene is not presented again.
enum ActionEffect : unsigned {
    kWaits = 1,        // the text ends in "▼": all four buttons off, WaitClick 1
    kCommand3Off = 2,
    kBlankCaptions = 4,
};

struct ActionRow {
    int button = 0;
    quint8 scene = 0;
    FlagRule when;
    const char16_t *line1 = nullptr;
    const char16_t *line2 = nullptr;
    const char *picture = nullptr;
    unsigned effects = 0;
    quint8 GameState::*raises = nullptr; // a story flag set to 1
    std::optional<quint8> nextScene;     // the number the text waits at
};

const TravelRow *findTravel(int button, const GameState &state);
const ActionRow *findAction(int button, const GameState &state);
