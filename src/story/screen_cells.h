#pragma once

#include "story/language.h"
#include "story/screen_update.h"
#include "story/words.h"

#include <array>
#include <string>

namespace story {

// A button cell of the story tables: a caption and an enabled state, either
// of which may be kept as it is. No caption keeps it; kNoCaption blanks it.
enum class Switch : std::uint8_t { Kept, On, Off };

struct ButtonCell {
    Words caption{};
    Switch state = Switch::Kept;
};

using ButtonCells = std::array<ButtonCell, kButtonCount>;

constexpr Words kNoCaption{nullptr, ""};

constexpr ButtonCell on(Words caption) { return {caption, Switch::On}; }
constexpr ButtonCell off(Words caption) { return {caption, Switch::Off}; }
constexpr ButtonCell kBlank = off(kNoCaption);
constexpr ButtonCell kKept{};
constexpr ButtonCell kKeptOn{{}, Switch::On};
constexpr ButtonCell kKeptOff{{}, Switch::Off};

constexpr ButtonCells kAllKept{kKept, kKept, kKept, kKept};
constexpr ButtonCells kAllBlank{kBlank, kBlank, kBlank, kBlank};

ButtonUpdate toUpdate(const ButtonCell &cell, const Language &language);

// A text of one or two lines in language; the second starts after one
// carriage return.
std::string joinLines(Words first, Words second, const Language &language);

} // namespace story
