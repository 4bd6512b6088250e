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

// What a screen reader and the game's own voice hear beside the story's texts,
// and the few keys' words that only they need.
// The title screen's line, after its picture's description.
inline constexpr std::string_view kTitleLine =
    "スペースキーで保存したゲームを呼び出します。F10キーでメニュー、F1キーでキーの一覧を開きます。";
// Said in place of the "▼" that ends a waiting text.
inline constexpr std::string_view kWaitCue = "次へ";
// Before the captions of the buttons that can be used now, and between them.
inline constexpr std::string_view kChoicesLead = "選択肢：";
inline constexpr std::string_view kChoiceSeparator = "、";
// Before the new caption of the button that keeps the focus.
inline constexpr std::string_view kFocusedLead = "選択中のボタン：";
// Said, and shown nowhere, once the save is written or the text copied.
inline constexpr std::string_view kSaved = "保存しました";
inline constexpr std::string_view kCopied = "コピーしました";
// The game's own voice switched on and off with V, or not to be had.
inline constexpr std::string_view kVoiceOn = "ゲームの声で読み上げます";
inline constexpr std::string_view kVoiceOff = "ゲームの声を止めます";
inline constexpr std::string_view kNoVoice = "読み上げに使える音声がありません。";
// The keys' list that F1 shows, a line for each key.
inline constexpr std::string_view kKeys = "キーの一覧\r"
                                          "Tab、Shift+Tab：ボタンを選ぶ\r"
                                          "スペース、Enter：ボタンを押す、文章を先へ進める\r"
                                          "1～4：上から1～4番目のボタンを押す\r"
                                          "R：最後の読み上げをもう一度\r"
                                          "H：これまでの文章\r"
                                          "V：ゲームの声で読み上げる、止める\r"
                                          "Ctrl+C：文章をコピー\r"
                                          "Ctrl+S：保存　Ctrl+L：呼出　Ctrl+E：終了\r"
                                          "F10：メニュー\r"
                                          "F1：この一覧";
// The history that H shows: its title, its line while it is empty, its button.
inline constexpr std::string_view kHistoryTitle = "これまでの文章";
inline constexpr std::string_view kHistoryEmpty = "まだ文章はありません。";
inline constexpr std::string_view kClose = "閉じる";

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
