#pragma once

#include "story/game_state.h"
#include "story/language.h"
#include "story/screen_update.h"

#include <string_view>

// The steps of the story: each takes the game's state, changes it, and
// answers with what the game screen must show now, its words in language.
namespace story {

// Presents the scene that Scene holds; a number without a scene changes nothing.
ScreenUpdate ShowScene(GameState &state, const Language &language = japanese());
ScreenUpdate ShowGameOver(const Language &language = japanese());
// A screen that only tells the player something: no picture, no verbs.
ScreenUpdate messageScreen(std::string_view text);

// A click on the text: moves on by one scene while the text waits.
ScreenUpdate continueClick(GameState &state, const Language &language = japanese());
ScreenUpdate verbClick(GameState &state, Button button, const Language &language = japanese());
ScreenUpdate creditsTick(GameState &state, const Language &language = japanese());

// A new game from the opening.
ScreenUpdate startOver(GameState &state, const Language &language = japanese());
// The game of a loaded progress. A click waiting or a credits roll running in
// the game before would act on this one, so neither survives the change.
ScreenUpdate enterGame(GameState &state, const Progress &progress, const Language &language = japanese());

} // namespace story
