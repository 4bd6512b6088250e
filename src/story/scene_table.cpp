#include "story/scene_table.h"

#include "story/story_rules.h"

#include <algorithm>

namespace story {
namespace {

// Scenes 12 and 22 also set a flag and return to their place, and scene 47
// starts the credits: ShowScene does that beside this table.
constexpr SceneRow kScenes[] = {
    {.scene = 0,
     .buttons = kAllBlank,
     .picture = "noth",
     .text = "　人は何故生きているのだろう。\r　生きる意味とは何だろう。 ▼",
     .waits = true},
    {.scene = 1,
     .picture = "ikiru",
     .text = "　生きる意味を探しに行こう。\r　vizaは人に聞くために出かけました。 ▼",
     .waits = true},
    {.scene = 2,
     .buttons = {on("見る"), kBlank, kBlank, on("移動")},
     .picture = "home",
     .text = "　vizaの家の前だ。",
     .flagged = FlaggedCells{.when = kFluteReady, .button = Button::Command2, .cell = on("笛を吹く")}},
    {.scene = 9,
     .buttons = {on("バボン谷"), on("ケイス港"), on("チヨ山"), on("パケ草原")},
     .picture = "map",
     .text = "　どこに行きますか？"},
    {.scene = 10,
     .buttons = {on("見る"), on("聞く"), kBlank, on("移動")},
     .picture = "kqn",
     .text = "　カＱがいる。",
     .flagged = FlaggedCells{.when = kKaqNotMoved, .picture = "kq"}},
    {.scene = 11,
     .picture = "kqn",
     .text = "カＱ「生物の存続は子孫の繁栄にある。その子孫の繁栄の根本は、そう、愛なんだよ。"
             "神の愛と人の愛は大きく違う。だけど、人の愛は・・・」▼",
     .waits = true},
    {.scene = 12,
     .buttons = {kKeptOn, kKeptOn, kKeptOff, kKeptOn},
     .text = "　自分の言葉に感動して泣いてしまいました。"},
    {.scene = 20,
     .buttons = {on("見る"), on("聞く"), on("戦う"), on("移動")},
     .picture = "kam",
     .text = "　カンバーがいる。",
     .flagged = FlaggedCells{.when = kSwordToTrade, .button = Button::Command3, .cell = on("剣をやる")}},
    {.scene = 22,
     .buttons = {kKeptOn, kKeptOn, on("戦う"), kKeptOn},
     .text = "カンバー「これをバボンの谷で吹くと仙人が現れることがある」"},
    {.scene = 30,
     .buttons = {on("見る"), on("聞く"), off("戦う"), on("移動")},
     .picture = "nacn",
     .text = "　ナッチョがいる。",
     .flagged = FlaggedCells{.when = kSwordNotWon, .button = Button::Command3, .cell = on("戦う"), .picture = "nac"}},
    {.scene = 40,
     .buttons = {on("見る"), on("聞く"), kBlank, on("移動")},
     .picture = "sen",
     .text = "　仙人が現れた。"},
    {.scene = 41,
     .text = "仙人「生物は生まれた瞬間から死に向かって歩きはじめる。死はどのような生物にも同様に訪れる」▼",
     .waits = true},
    {.scene = 42,
     .text = "仙人「人間が他の生物と違うのは、自分の将来の死を理解し、それに苦しむことじゃ」▼",
     .waits = true},
    {.scene = 43,
     .text = "仙人「その苦しみを乗り越え、死ぬまでに何が出来るかを考えつづける。"
             "それ自体が人間の生きる目的でありその結論が出る時が死ぬ時じゃ」▼",
     .waits = true},
    {.scene = 44,
     .text = "仙人「おぬしがわしに会うまで、様々な人間に話を聞いたはずじゃ。"
             "彼らの意見は何一つ間違っていない。じゃが完璧でもない」▼",
     .waits = true},
    {.scene = 45,
     .text = "仙人「彼らも、そしてわしもお前もまだ過程なのじゃ。これからも考えつづけ、悩みつづけろ。"
             "それこそが生きる意味じゃ」▼",
     .waits = true},
    {.scene = 46,
     .picture = "home",
     .text = "　仙人は去っていきました。そしてvizaは生きる意味を見つけたような気がしました。▼",
     .waits = true},
    {.scene = 47},
};

} // namespace

const SceneRow *findScene(std::uint8_t scene)
{
    const auto row = std::find_if(std::begin(kScenes), std::end(kScenes),
                                  [&](const SceneRow &candidate) { return candidate.scene == scene; });
    return row == std::end(kScenes) ? nullptr : &*row;
}

ScreenUpdate screenOf(const SceneRow &row, const Progress &progress)
{
    ButtonCells buttons = row.buttons;
    const char *picture = row.picture;
    if (row.flagged && row.flagged->when.holds(progress)) {
        if (row.flagged->button)
            buttons[indexOf(*row.flagged->button)] = row.flagged->cell;
        if (row.flagged->picture)
            picture = row.flagged->picture;
    }
    ScreenUpdate update;
    std::transform(buttons.begin(), buttons.end(), update.buttons.begin(), toUpdate);
    if (picture)
        update.picture = picture;
    if (row.text)
        update.text = row.text;
    return update;
}

} // namespace story
