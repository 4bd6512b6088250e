#pragma once

#include <QStringView>

// The window's own texts, apart from the menu captions, which stand with the
// menu bar.
namespace texts {

constexpr QStringView kGameTitle = u"ぴ・こ・ぱ・ろ　モル・ケッタ";
constexpr QStringView kSaveFailed = u"保存できませんでした。";
constexpr QStringView kReadmeMissing = u"readme.html が見つかりません。";
constexpr QStringView kBrowserFailed = u"ブラウザを開けませんでした。次のページを直接開いてください。";
// What Load says when it finds no save it can use: in a box during a game,
// on the game screen before any.
constexpr QStringView kNoSave = u"セーブデータがありません。";
constexpr QStringView kUnreadableSave = u"セーブデータを読み込めませんでした。";
constexpr QStringView kNoSaveScreen = u"　セーブデータがありません。「はじめから」を選んでください。";
constexpr QStringView kUnreadableSaveScreen = u"　セーブデータを読み込めませんでした。「はじめから」を選んでください。";
constexpr QStringView kVersion = u"ぴ・こ・ぱ・ろモル・ケッタ\r         Ver.1.10\r 1998.9.27";

} // namespace texts
