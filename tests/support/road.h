#pragma once

#include "story/game.h"
#include "story/game_state.h"
#include "story/screen_update.h"

#include <QString>

#include <optional>
#include <vector>

using story::GameState;
using story::Progress;

// One thing the player does on the game screen: click the text or a verb button.
enum class Action { Text, Command1, Command2, Command3, Command4 };

// The button an action clicks, or nothing for the text.
std::optional<story::Button> buttonOf(Action action);

// The session's answer to an action.
story::Answer playOn(story::Game &game, Action action);

// A session on the game screen, started over as a player would.
story::Game startedGame();
// A session at a place of the story, presented as if the story had led there.
story::Game gameAt(const GameState &state);

// One step of the shortest whole play, and what it leads to.
struct RoadStep {
    Action action;
    Progress after;
    const char *picture;
    QString enabled; // as Screen::enabled
    QString text;
};

// The 26 actions after Start over that lead to the credits.
const std::vector<RoadStep> &shortestRoad();

// The action a player who knows the road takes next from wherever the game
// is; nothing once the credits have started, or where no action leads on.
std::optional<Action> nextOnTheRoad(const GameState &state);

// A game state at a place, its fields named (at({.Scene = 20, .GotSword = 1})),
// with a click waiting or not, as the game holds it once started.
GameState at(const Progress &progress, std::uint8_t waitClick = 0);

// How a failing comparison names a state.
char *toString(const Progress &progress);
char *toString(const GameState &state);
