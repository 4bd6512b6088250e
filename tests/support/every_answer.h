#pragma once

#include "story/game.h"

#include <functional>
#include <string>
#include <vector>

// Every answer the session gives in a language: from the title screen and
// from a load of every progress a save file can hold (every scene, each flag
// 0, 1 or another value), every state the player can reach is met once, and
// every action open there is taken: the four buttons, the text, a credits
// tick while the credits run, Save, Start over, and a Load that finds no save
// or an unreadable one. A save that fails is told as its box.
void forEveryAnswer(const story::Language &language, const std::function<void(const story::Answer &)> &look);

// Every text of an answer: the captions, the text, the box, and what a
// screen reader is told.
std::vector<std::string> textsOf(const story::Answer &answer, const story::Language &language);
