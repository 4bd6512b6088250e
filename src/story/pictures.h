#pragma once

#include <QString>

#include <array>

namespace story {

// Every picture of the game: the name its file is found by, and what it shows
// in words, for a player who cannot see it.
struct Picture {
    const char *name = nullptr;
    const char16_t *description = nullptr;
};

inline constexpr std::array<Picture, 12> kPictures{{
    {.name = "open", .description = u"タイトル画面「ぴ・こ・ぱ・ろ　モル・ケッタ」とviza"},
    {.name = "noth", .description = u"なにもない暗やみ"},
    {.name = "ikiru", .description = u"夜明けの道を旅立つviza"},
    {.name = "home", .description = u"バボン谷のvizaの家"},
    {.name = "map", .description = u"地図：バボン谷・ケイス港・チヨ山・パケ草原"},
    {.name = "kq", .description = u"ケイス港の詩人カＱ"},
    {.name = "kqn", .description = u"涙を流し別の世界にひたるカＱ"},
    {.name = "kam", .description = u"チヨ山の乱暴者カンバー"},
    {.name = "kamk", .description = u"怒っておそいかかるカンバー"},
    {.name = "nac", .description = u"剣をたずさえたパケ草原の戦士ナッチョ"},
    {.name = "nacn", .description = u"剣を手放したナッチョ"},
    {.name = "sen", .description = u"家の前にあらわれた仙人"},
}};

// The description of a picture by its name; empty for a name the game has not.
QString pictureDescription(const QString &name);

} // namespace story
