#pragma once

#include <QStringView>

// The window's own texts, apart from the menu captions, which stand with the
// menu bar.
namespace texts {

constexpr QStringView kGameTitle = u"ぴ・こ・ぱ・ろ　モル・ケッタ";
constexpr QStringView kSaveFailed = u"保存できませんでした。";

} // namespace texts
