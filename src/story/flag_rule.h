#pragma once

#include "story/game_state.h"

// A condition of the story tables: up to two story flags, each compared with
// exactly one value. Values other than 0 and 1 come only from edited save
// files, and they take whichever branch the exact comparison gives.
struct FlagIs {
    quint8 GameState::*flag = nullptr;
    quint8 value = 0;

    constexpr bool holds(const GameState &state) const { return !flag || state.*flag == value; }
};

struct FlagRule {
    FlagIs first;
    FlagIs second;

    constexpr bool holds(const GameState &state) const { return first.holds(state) && second.holds(state); }
    constexpr bool always() const { return !first.flag && !second.flag; }
};

constexpr FlagRule kAlways{};
