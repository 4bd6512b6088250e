#pragma once

#include "story/screen_update.h"

#include <array>

namespace story {

// A button cell of the story tables: a caption and an enabled state, either
// of which may be kept as it is. A null caption keeps it; u"" blanks it.
enum class Switch : std::uint8_t { Kept, On, Off };

struct ButtonCell {
    const char16_t *caption = nullptr;
    Switch state = Switch::Kept;
};

using ButtonCells = std::array<ButtonCell, kButtonCount>;

constexpr ButtonCell on(const char16_t *caption) { return {caption, Switch::On}; }
constexpr ButtonCell off(const char16_t *caption) { return {caption, Switch::Off}; }
constexpr ButtonCell kBlank = off(u"");
constexpr ButtonCell kKept{};
constexpr ButtonCell kKeptOn{nullptr, Switch::On};
constexpr ButtonCell kKeptOff{nullptr, Switch::Off};

constexpr ButtonCells kAllKept{kKept, kKept, kKept, kKept};
constexpr ButtonCells kAllBlank{kBlank, kBlank, kBlank, kBlank};

ButtonUpdate toUpdate(const ButtonCell &cell);

// A text of one or two lines; the second starts after one carriage return.
QString joinLines(const char16_t *first, const char16_t *second);

} // namespace story
