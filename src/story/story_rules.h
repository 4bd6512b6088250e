#pragma once

#include "story/flag_rule.h"

// The story's conditions, shared by the scene table and the verb buttons so
// that what a scene offers and what the button then does cannot drift apart.
constexpr FlagRule kKaqNotMoved{{&GameState::KaqMoved, 0}};
constexpr FlagRule kSwordNotWon{{&GameState::GotSword, 0}};
constexpr FlagRule kSwordToTrade{{&GameState::GotSword, 1}, {&GameState::GotFlute, 0}};
constexpr FlagRule kFluteReady{{&GameState::GotFlute, 1}, {&GameState::KaqMoved, 1}};
constexpr FlagRule kFluteBlown{{&GameState::FluteBlown, 1}};
