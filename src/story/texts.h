#pragma once

#include "story/captions.h"
#include "story/words.h"

#include <array>
#include <string_view>

// The game's own words beside the story's: the window's title and menus, the
// boxes, what Load and Save say when they fail, and the command line's help.
// UTF-8, as every text of the story; a front-end shows each in the game's
// language through Game::say().
namespace story::texts {

inline constexpr Words kGameTitle =
    words("the game's title: the window's title bar and the boxes' titles", "ぴ・こ・ぱ・ろ　モル・ケッタ");

// The menu bar. No caption carries an access key.
inline constexpr Words kFileMenu = words("menu bar", "ファイル");
inline constexpr Words kSaveItem = words("File menu", "保存");
inline constexpr Words kLoadItem = words("File menu", "呼出");
inline constexpr Words kStartOverItem = words("File menu", "はじめから");
inline constexpr Words kExitItem = words("File menu: ends the game at once, without saving", "終了");
inline constexpr Words kHelpMenu = words("menu bar", "ヘルプ");
inline constexpr Words kReadmeItem =
    words("Help menu: opens the README page; it says the page needs Internet Explorer 3 or later", "README(要IE3～)");
inline constexpr Words kVersionItem = words("Help menu", "バージョン");

// What the buttons read before any scene sets them, Command1 first.
inline constexpr std::array<Words, 4> kCreatedCaptions{captions::kTalk, captions::kFlee, captions::kFight,
                                                       captions::kGo};

// The version box: the title, then two lines, each after a carriage return.
inline constexpr Words kVersionTitle = words("version box, first line: the game's title", "ぴ・こ・ぱ・ろモル・ケッタ");
inline constexpr std::string_view kVersionLines = "\r         Ver.1.10\r 1998.9.27";

// A failed save names the file after this line, or says why there was none:
// the game folder refused it, and without HOME there is no user folder.
inline constexpr Words kSaveFailed =
    words("box: a save that could not be written; the file's path, or why there is none, follows",
          "保存できませんでした。");
inline constexpr Words kNoUserFolder =
    words("box: after a failed save, why there is no file to name",
          "ゲームのフォルダには書き込めず、ホームフォルダ（HOME）も設定されていないため、保存できる場所がありません。");
// What Load says when it finds no save it can use: in a box during a game,
// on the game screen before any.
inline constexpr Words kNoSave = words("box: Load found no saved game", "セーブデータがありません。");
inline constexpr Words kUnreadableSave =
    words("box: Load could not read the saved game", "セーブデータを読み込めませんでした。");
inline constexpr Words kNoSaveScreen = words("text area: Load found no saved game before any game was started",
                                             "　セーブデータがありません。「はじめから」を選んでください。");
inline constexpr Words kUnreadableSaveScreen =
    words("text area: Load could not read the saved game before any game was started",
          "　セーブデータを読み込めませんでした。「はじめから」を選んでください。");

// The README page in this language, in the program's folder, and the
// README command's failures; the second names the page after it.
inline constexpr Words kReadmePage = words(
    "the README page's file name, beside the program: a translation of the page, or the Japanese one", "readme.html");
inline constexpr Words kReadmeMissing =
    words("box: the README page is missing; %s stands for its file name", "%s が見つかりません。");
inline constexpr Words kBrowserFailed = words("box: no web browser opened the README page; the page's path follows",
                                              "ブラウザを開けませんでした。次のページを直接開いてください。");

// What "morketta --help" prints; %s is the list of the languages' codes.
inline constexpr Words kHelp =
    words("command line: morketta --help",
          "Usage: morketta [--scale N] [--speak] [--lang CODE]\n"
          "  or:  morketta --text [--lang CODE]\n"
          "Play ぴ・こ・ぱ・ろ　モル・ケッタ, a small point-and-click adventure in Japanese.\n"
          "\n"
          "      --scale N    open the window N times larger (N is 1, 2, 3 or 4)\n"
          "      --speak      read every text aloud in the game's own voice (V switches it)\n"
          "      --text       play in this terminal, line by line, without a window\n"
          "      --lang CODE  play in the language CODE (%s)\n"
          "      --help       display this help and exit\n"
          "      --version    output version information and exit\n"
          "\n"
          "The save is vorn/sp.quenz beside the program in a game folder marked portable\n"
          "(portable.txt beside the program) that the game may write to; otherwise, and\n"
          "always for an installed game, it is in the user's data folder,\n"
          "$XDG_DATA_HOME/morketta or ~/.local/share/morketta. The window and --text\n"
          "share it. See morketta(6).\n");

// What a screen reader and the game's own voice hear beside the story's texts,
// and the few keys' words that only they need.
// The title screen's line, after its picture's description.
inline constexpr Words kTitleLine = words("screen reader: the title screen's line, after the picture's description",
                                          "スペースキーで保存したゲームを呼び出します。F10キーでメニュー、F1キーでキーの一覧を開きます。");
// A text that waits, with the cue said in place of the "▼" that ends it.
inline constexpr Words kTextThenWaitCue =
    words("screen reader: a text waiting for a click, then the cue said for its mark; %s stands for the text",
          "%s次へ");
// Before the captions of the buttons that can be used now, and between them.
inline constexpr Words kChoicesLead = words("screen reader: before the captions of the buttons that can be used", "選択肢：");
inline constexpr Words kChoiceSeparator = words("screen reader: between two captions of buttons", "、");
// Before the new caption of the button that keeps the focus.
inline constexpr Words kFocusedLead = words("screen reader: before the new caption of the focused button", "選択中のボタン：");
// Said, and shown nowhere, once the save is written or the text copied.
inline constexpr Words kSaved = words("screen reader: the save was written", "保存しました");
inline constexpr Words kCopied = words("screen reader: the text was copied", "コピーしました");
// The game's own voice switched on and off with V, or not to be had.
inline constexpr Words kVoiceOn = words("the game's voice: switched on", "ゲームの声で読み上げます");
inline constexpr Words kVoiceOff = words("the game's voice: switched off", "ゲームの声を止めます");
inline constexpr Words kNoVoice = words("box: no voice to speak with", "読み上げに使える音声がありません。");
// The keys' list that F1 shows (story/inputs.h has its lines): its title.
inline constexpr Words kKeysTitle = words("the keys' list: its title", "キーの一覧");
// The history that H shows: its title, its line while it is empty, its button.
inline constexpr Words kHistoryTitle = words("the history of texts: its title", "これまでの文章");
inline constexpr Words kHistoryEmpty = words("the history of texts: before any text", "まだ文章はありません。");
inline constexpr Words kClose = words("the history of texts: its button", "閉じる");

} // namespace story::texts

// The browser page, which keeps the save in the browser: its two File menu
// items that move the save file to and from the player's disk, what it says
// when the browser will not keep the save, the button that closes a box, and
// what a tab shows while another tab of the same browser has the game.
namespace story::texts {

inline constexpr Words kExportItem = words("File menu of the browser page: the save, to a file", "セーブを書き出す");
inline constexpr Words kImportItem = words("File menu of the browser page: the save, from a file", "セーブを読み込む");
inline constexpr Words kSavesWillNotLast =
    words("box of the browser page: it cannot keep the save",
          "このブラウザには保存できません。ページを閉じると、セーブデータは残りません。");
inline constexpr Words kOkButton = words("the button that closes a box of the browser page", "OK");
inline constexpr Words kOpenElsewhere =
    words("box of the browser page: another tab of the browser has the game", "このゲームは別のタブで開いています。");
inline constexpr Words kPlayHere =
    words("button of the browser page: take the game from the other tab", "ここで遊ぶ");

} // namespace story::texts
