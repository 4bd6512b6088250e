#pragma once

#include <array>
#include <string_view>

namespace story {

// Every picture of the game: the name its file is found by, and what it shows
// in words, for a player who cannot see it.
struct Picture {
    const char *name = nullptr;
    const char *description = nullptr;
};

inline constexpr std::array<Picture, 12> kPictures{{
    {.name = "open", .description = "タイトル画面「ぴ・こ・ぱ・ろ　モル・ケッタ」とviza"},
    {.name = "noth", .description = "なにもない暗やみ"},
    {.name = "ikiru", .description = "夜明けの道を旅立つviza"},
    {.name = "home", .description = "バボン谷のvizaの家"},
    {.name = "map", .description = "地図：バボン谷・ケイス港・チヨ山・パケ草原"},
    {.name = "kq", .description = "ケイス港の詩人カＱ"},
    {.name = "kqn", .description = "涙を流し別の世界にひたるカＱ"},
    {.name = "kam", .description = "チヨ山の乱暴者カンバー"},
    {.name = "kamk", .description = "怒っておそいかかるカンバー"},
    {.name = "nac", .description = "剣をたずさえたパケ草原の戦士ナッチョ"},
    {.name = "nacn", .description = "剣を手放したナッチョ"},
    {.name = "sen", .description = "家の前にあらわれた仙人"},
}};

// The picture shown on the title screen.
inline constexpr std::string_view kTitlePicture = "open";

// The description of a picture by its name; empty for a name the game has not.
std::string_view pictureDescription(std::string_view name);

} // namespace story
