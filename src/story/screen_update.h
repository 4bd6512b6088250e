#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace story {

// The four verb buttons, top to bottom; every table numbers them this way.
enum class Button : std::uint8_t { Command1, Command2, Command3, Command4 };
constexpr std::size_t kButtonCount = 4;

constexpr std::size_t indexOf(Button button) { return static_cast<std::size_t>(button); }

// What one step of the story changes on the game screen; anything empty stays
// as it is. An empty caption or text is written as an empty string. Every
// text is UTF-8.
struct ButtonUpdate {
    std::optional<std::string> caption{};
    std::optional<bool> enabled{};

    friend bool operator==(const ButtonUpdate &, const ButtonUpdate &) = default;
};

// A text as a front-end shows it: one or more lines. The story writes a
// text of two lines with one carriage return between them.
using Lines = std::vector<std::string>;
Lines linesOf(std::string_view text);

enum class TimerChange : std::uint8_t { Kept, Start, Stop };
// While the credits timer runs, it ticks this often.
constexpr int kCreditsIntervalMs = 5000;

struct ScreenUpdate {
    std::array<ButtonUpdate, kButtonCount> buttons{};
    std::optional<std::string> picture{}; // a picture name
    std::optional<std::string> text{};
    TimerChange timer = TimerChange::Kept; // the credits timer

    friend bool operator==(const ScreenUpdate &, const ScreenUpdate &) = default;
};

} // namespace story
