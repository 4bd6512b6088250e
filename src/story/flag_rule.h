#pragma once

#include "story/progress.h"

namespace story {

// A condition of the story tables: up to two story flags, each compared with
// exactly one value. Values other than 0 and 1 come only from edited save
// files, and they take whichever branch the exact comparison gives.
struct FlagIs {
    std::uint8_t Progress::*flag = nullptr;
    std::uint8_t value = 0;

    constexpr bool holds(const Progress &progress) const { return !flag || progress.*flag == value; }
};

struct FlagRule {
    FlagIs first{};
    FlagIs second{};

    constexpr bool holds(const Progress &progress) const { return first.holds(progress) && second.holds(progress); }
};

} // namespace story
