#pragma once

#include "story/words.h"

// The captions of the four buttons: the verbs, and on the map the places.
// Each must fit its button, 65 by 25 pixels, in every language.
namespace story::captions {

inline constexpr Words kLook = words("verb button", "見る");
inline constexpr Words kAsk = words("verb button", "聞く");
inline constexpr Words kFight = words("verb button", "戦う");
inline constexpr Words kGo = words("verb button", "移動");
inline constexpr Words kBlowFlute = words("verb button", "笛を吹く");
inline constexpr Words kGiveSword = words("verb button", "剣をやる");
// Shown only before the game screen first opens.
inline constexpr Words kTalk = words("verb button", "話す");
inline constexpr Words kFlee = words("verb button", "逃げる");

inline constexpr Words kBabon = words("map button: the valley of viza's house", "バボン谷");
inline constexpr Words kKeis = words("map button: the harbour of the poet KaQ", "ケイス港");
inline constexpr Words kChiyo = words("map button: the mountain of the brute Kanbar", "チヨ山");
inline constexpr Words kPake = words("map button: the meadow of the warrior Naccho", "パケ草原");

} // namespace story::captions
