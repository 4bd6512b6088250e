#pragma once

#include "story/screen_update.h"

#include <array>
#include <string>

namespace story {

// A button cell of the story tables: a caption and an enabled state, either
// of which may be kept as it is. A null caption keeps it; "" blanks it.
enum class Switch : std::uint8_t { Kept, On, Off };

struct ButtonCell {
    const char *caption = nullptr;
    Switch state = Switch::Kept;
};

using ButtonCells = std::array<ButtonCell, kButtonCount>;

constexpr ButtonCell on(const char *caption) { return {caption, Switch::On}; }
constexpr ButtonCell off(const char *caption) { return {caption, Switch::Off}; }
constexpr ButtonCell kBlank = off("");
constexpr ButtonCell kKept{};
constexpr ButtonCell kKeptOn{nullptr, Switch::On};
constexpr ButtonCell kKeptOff{nullptr, Switch::Off};

constexpr ButtonCells kAllKept{kKept, kKept, kKept, kKept};
constexpr ButtonCells kAllBlank{kBlank, kBlank, kBlank, kBlank};

ButtonUpdate toUpdate(const ButtonCell &cell);

// A text of one or two lines; the second starts after one carriage return.
std::string joinLines(const char *first, const char *second);

} // namespace story
