#pragma once

#include <array>
#include <string_view>

// The game's own words beside the story's: the window's title and menus, the
// boxes, and what Load and Save say when they fail. UTF-8, as every text of
// the story.
namespace story::texts {

inline constexpr std::string_view kGameTitle = "ぴ・こ・ぱ・ろ　モル・ケッタ";

// The menu bar. No caption carries an access key.
inline constexpr std::string_view kFileMenu = "ファイル";
inline constexpr std::string_view kSaveItem = "保存";
inline constexpr std::string_view kLoadItem = "呼出";
inline constexpr std::string_view kStartOverItem = "はじめから";
inline constexpr std::string_view kExitItem = "終了";
inline constexpr std::string_view kHelpMenu = "ヘルプ";
inline constexpr std::string_view kReadmeItem = "README(要IE3～)";
inline constexpr std::string_view kVersionItem = "バージョン";

// What the buttons read before any scene sets them, Command1 first.
inline constexpr std::array<std::string_view, 4> kCreatedCaptions{"話す", "逃げる", "戦う", "移動"};

// The version box: three lines, each after a carriage return.
inline constexpr std::string_view kVersion = "ぴ・こ・ぱ・ろモル・ケッタ\r         Ver.1.10\r 1998.9.27";

// A failed save names the file after this line, or says why there was none:
// the game folder refused it, and without HOME there is no user folder.
inline constexpr std::string_view kSaveFailed = "保存できませんでした。";
inline constexpr std::string_view kNoUserFolder =
    "ゲームのフォルダには書き込めず、ホームフォルダ（HOME）も設定されていないため、保存できる場所がありません。";
// What Load says when it finds no save it can use: in a box during a game,
// on the game screen before any.
inline constexpr std::string_view kNoSave = "セーブデータがありません。";
inline constexpr std::string_view kUnreadableSave = "セーブデータを読み込めませんでした。";
inline constexpr std::string_view kNoSaveScreen = "　セーブデータがありません。「はじめから」を選んでください。";
inline constexpr std::string_view kUnreadableSaveScreen =
    "　セーブデータを読み込めませんでした。「はじめから」を選んでください。";

// The README command's failures; the second names the page after it.
inline constexpr std::string_view kReadmeMissing = "readme.html が見つかりません。";
inline constexpr std::string_view kBrowserFailed = "ブラウザを開けませんでした。次のページを直接開いてください。";

} // namespace story::texts

// The browser page, which keeps the save in the browser: its two File menu
// items that move the save file to and from the player's disk, what it says
// when the browser will not keep the save, and the button that closes a box.
namespace story::texts {

inline constexpr std::string_view kExportItem = "セーブを書き出す";
inline constexpr std::string_view kImportItem = "セーブを読み込む";
inline constexpr std::string_view kSavesWillNotLast =
    "このブラウザには保存できません。ページを閉じると、セーブデータは残りません。";
inline constexpr std::string_view kOkButton = "OK";

} // namespace story::texts
