#pragma once

#include "story/screen_update.h"
#include "story/words.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Every input that any front-end can receive, named once. A front-end maps
// its events to these (a key, a typed line, a click on an element) with a
// table, hands them to Game::take(), and shows the answer; whether an input
// can be taken now is Game::canTake()'s to say.
namespace story {

enum class Input : std::uint8_t {
    // The verb buttons, top to bottom.
    Command1,
    Command2,
    Command3,
    Command4,
    // A click on the text: the waiting text reads on. Where no text can
    // take it, on the title screen, it leaves the title as a click on the
    // title picture does.
    ReadOn,
    TitleClick,
    // The File menu.
    Save,
    Load,
    StartOver,
    Exit,
    // The window closes, the terminal's input ends, the page is left.
    Close,
    // For a player who listens or cannot see the screen.
    Repeat,
    History,
    KeyList,
    Voice,
    Copy,
    // The Help menu's version box.
    Version,
    // The credits' timer.
    CreditsTick,
    // The save moved to and from the player's disk, by a front-end that keeps
    // the save itself.
    Export,
    Import,
};

inline constexpr std::array<Input, kButtonCount> kButtonInputs{Input::Command1, Input::Command2, Input::Command3,
                                                              Input::Command4};

// The verb button an input presses, if it presses one.
constexpr std::optional<Button> buttonOf(Input input)
{
    for (std::size_t i = 0; i < kButtonInputs.size(); ++i) {
        if (kButtonInputs[i] == input)
            return Button(i);
    }
    return std::nullopt;
}

// The inputs that read a save file: the one on disk, or for Import the file
// the player picked.
constexpr bool readsSave(Input input)
{
    return input == Input::ReadOn || input == Input::TitleClick || input == Input::Load || input == Input::Export
           || input == Input::Import;
}

// Each input by a name of its own ("Command1", "ReadOn", "Save"), for a
// front-end that names them in another language, as the page does.
std::string_view nameOf(Input input);
// Every input, in the order above.
std::vector<Input> everyInput();
std::optional<Input> inputNamed(std::string_view name);

// A key of the window and the page, named as the keys' list writes it:
// "1", "R", "F1", "Ctrl+S", "Space", "Enter".
struct KeyBinding {
    std::string_view key;
    Input input;
};

// One line of the keys' list, and the keys it names with the inputs they
// give. A line without them names a key that the front-end keeps for itself
// (Tab among the buttons, F10 for the menu bar).
struct KeyLine {
    Words line{};
    std::span<const KeyBinding> bindings{};
};

// Every key of the window and the page, and the keys' list (F1) they make.
std::span<const KeyLine> keyLines();
// The input a key of lines gives, by its name; nothing for a key of no input.
std::optional<Input> inputOfKey(std::string_view key, std::span<const KeyLine> lines = keyLines());
// The first key of lines that gives input; empty where none does.
std::string_view keyOf(Input input, std::span<const KeyLine> lines = keyLines());

} // namespace story
