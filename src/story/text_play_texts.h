#pragma once

#include "story/texts.h"

#include <string_view>

// What the game says in a terminal around the words of its screens: the
// prompt, the hints, the answers to a line it cannot take and the help list.
// UTF-8, as every text of the story.
namespace story::texts {

// Printed when the game waits for a line.
inline constexpr std::string_view kPrompt = "> ";

// A picture's description stands on a line of its own, between these.
inline constexpr Words kBeforePicture = words("terminal: before a picture's description", "［");
inline constexpr Words kAfterPicture = words("terminal: after a picture's description", "］");

// Lists of what can be typed, such as "1 見る  4 移動": the key, kAfterKey and
// the caption, kBetweenChoices apart.
inline constexpr std::string_view kAfterKey = " ";
inline constexpr std::string_view kBetweenChoices = "  ";

// Under a text that waits, and on the title screen, where the same empty line
// loads the saved game.
inline constexpr Words kReadOn = words("terminal: under a text that waits", "（Enter で続きを読みます）");
inline constexpr Words kTitleReadOn =
    words("terminal: on the title screen, where Enter loads the saved game", "（Enter で、保存した続きから遊びます）");

// One short line for a line that changes nothing.
inline constexpr Words kNotUnderstood =
    words("terminal: a line it cannot take", "わかりません。h で使える入力を表示します。");
inline constexpr Words kButtonUnusable =
    words("terminal: a button's number while the button cannot be pressed", "そのボタンはいま押せません。");
inline constexpr Words kNothingToRead =
    words("terminal: Enter while no text waits", "いま読み進める文はありません。");

} // namespace story::texts
