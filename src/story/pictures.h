#pragma once

#include "story/language.h"
#include "story/words.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace story {

// Every picture of the game: the name its file is found by, and what it shows
// in words, for a player who cannot see it. A picture that draws words is
// drawn anew for each translation (po/CMakeLists.txt lists the same ones).
struct Picture {
    const char *name = nullptr;
    Words description{};
    bool drawsWords = false;
};

inline constexpr std::array<Picture, 12> kPictures{{
    {.name = "open",
     .description = words("picture: the title screen", "タイトル画面「ぴ・こ・ぱ・ろ　モル・ケッタ」とviza")},
    {.name = "noth", .description = words("picture: nothing, at the opening and at game over", "なにもない暗やみ")},
    {.name = "ikiru", .description = words("picture: viza sets out", "夜明けの道を旅立つviza")},
    {.name = "home", .description = words("picture: viza's house", "バボン谷のvizaの家")},
    {.name = "map", .description = words("picture: the map", "地図：バボン谷・ケイス港・チヨ山・パケ草原"), .drawsWords = true},
    {.name = "kq", .description = words("picture: KaQ", "ケイス港の詩人カＱ")},
    {.name = "kqn", .description = words("picture: KaQ in tears", "涙を流し別の世界にひたるカＱ")},
    {.name = "kam", .description = words("picture: Kanbar", "チヨ山の乱暴者カンバー")},
    {.name = "kamk", .description = words("picture: Kanbar attacks", "怒っておそいかかるカンバー")},
    {.name = "nac", .description = words("picture: Naccho with his sword", "剣をたずさえたパケ草原の戦士ナッチョ")},
    {.name = "nacn", .description = words("picture: Naccho without his sword", "剣を手放したナッチョ")},
    {.name = "sen", .description = words("picture: the hermit", "家の前にあらわれた仙人")},
}};

// The picture shown on the title screen.
inline constexpr std::string_view kTitlePicture = "open";
// What every picture's file name ends in, after its name.
inline constexpr std::string_view kPictureExtension = ".vorn";

// The description of a picture by its name, in language; empty for a name
// the game has not.
std::string_view pictureDescription(std::string_view name, const Language &language = japanese());

// The files a picture is looked for in, by name without the extension, the
// first that exists shown: one that draws words has its own in a translation,
// in the folder named by the language's code.
std::vector<std::string> pictureFiles(std::string_view name, const Language &language);

} // namespace story
