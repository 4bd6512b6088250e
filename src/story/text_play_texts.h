#pragma once

#include "story/texts.h"

#include <array>
#include <string_view>

// What the game says in a terminal around the words of its screens: the
// prompt, the hints, the answers to a line it cannot take and the help list.
// UTF-8, as every text of the story.
namespace story::texts {

// Printed when the game waits for a line.
inline constexpr std::string_view kPrompt = "> ";

// A picture's description stands on a line of its own, between these.
inline constexpr std::string_view kBeforePicture = "［";
inline constexpr std::string_view kAfterPicture = "］";

// Lists of what can be typed, such as "1 見る  4 移動": the key, kAfterKey and
// the caption, kBetweenChoices apart.
inline constexpr std::string_view kAfterKey = " ";
inline constexpr std::string_view kBetweenChoices = "  ";

// Under a text that waits, and on the title screen, where the same empty line
// loads the saved game.
inline constexpr std::string_view kReadOn = "（Enter で続きを読みます）";
inline constexpr std::string_view kTitleReadOn = "（Enter で、保存した続きから遊びます）";

// One short line for a line that changes nothing.
inline constexpr std::string_view kNotUnderstood = "わかりません。h で使える入力を表示します。";
inline constexpr std::string_view kButtonUnusable = "そのボタンはいま押せません。";
inline constexpr std::string_view kNothingToRead = "いま読み進める文はありません。";

// The help list, one line a row.
inline constexpr std::array<std::string_view, 9> kTextHelp{
    "1～4  そのボタンを押す",
    "Enter  続きを読む（タイトル画面では、保存した続きから遊ぶ）",
    "s  保存",
    "l  呼出",
    "n  はじめから",
    "q  終了（保存しません）",
    "r  いまの画面をもう一度表示",
    "h ?  この一覧",
    "Ctrl+D  遊んでいるゲームを保存して終了",
};

} // namespace story::texts
