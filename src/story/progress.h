#pragma once

#include <array>
#include <cstdint>

namespace story {

// The saved part of the game, in the order of the save file's lines.
struct Progress {
    std::uint8_t Scene = 0;
    std::uint8_t KaqMoved = 0;
    std::uint8_t GotSword = 0;
    std::uint8_t GotFlute = 0;
    std::uint8_t FluteBlown = 0;

    friend bool operator==(const Progress &, const Progress &) = default;
};

// The fields in that order, for code that goes through all of them.
inline constexpr std::array<std::uint8_t Progress::*, 5> kProgressFields{
    &Progress::Scene, &Progress::KaqMoved, &Progress::GotSword, &Progress::GotFlute, &Progress::FluteBlown};

} // namespace story
