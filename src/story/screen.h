#pragma once

#include <array>

// What one step of the story puts on the game screen. A null caption, picture
// or text leaves what is on screen; u"" is the blank caption or text.
enum class Switch : unsigned char { Kept, On, Off };

struct ButtonCell {
    const char16_t *caption = nullptr;
    Switch state = Switch::Kept;
};

constexpr ButtonCell on(const char16_t *caption) { return {caption, Switch::On}; }
constexpr ButtonCell off(const char16_t *caption) { return {caption, Switch::Off}; }
constexpr ButtonCell kBlank = off(u"");
constexpr ButtonCell kKept{};
constexpr ButtonCell kKeptOn{nullptr, Switch::On};
constexpr ButtonCell kKeptOff{nullptr, Switch::Off};

struct Screen {
    std::array<ButtonCell, 4> buttons{};
    const char *picture = nullptr;
    const char16_t *text = nullptr;
    bool waits = false; // the text ends in "▼" and waits for a click
};
