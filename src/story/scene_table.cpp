#include "story/scene_table.h"

#include "story/story_rules.h"

#include <algorithm>

namespace {

constexpr std::array<ButtonCell, 4> kAllKept{kKept, kKept, kKept, kKept};
constexpr std::array<ButtonCell, 4> kAllBlank{kBlank, kBlank, kBlank, kBlank};

// Scenes 12 and 22 also set a flag and return to their place, and scene 47
// starts the credits: ShowScene does that beside this table.
constexpr SceneRow kScenes[] = {
    {0, {kAllBlank, "noth", u"　人は何故生きているのだろう。\r　生きる意味とは何だろう。 ▼", true}},
    {1, {kAllKept, "ikiru", u"　生きる意味を探しに行こう。\r　vizaは人に聞くために出かけました。 ▼", true}},
    {2, {{on(u"見る"), kBlank, kBlank, on(u"移動")}, "home", u"　vizaの家の前だ。"},
     SceneVariant{kFluteReady, 1, on(u"笛を吹く")}},
    {9, {{on(u"バボン谷"), on(u"ケイス港"), on(u"チヨ山"), on(u"パケ草原")}, "map", u"　どこに行きますか？"}},
    {10, {{on(u"見る"), on(u"聞く"), kBlank, on(u"移動")}, "kqn", u"　カＱがいる。"},
     SceneVariant{kKaqNotMoved, -1, {}, "kq"}},
    {11, {kAllKept, "kqn",
          u"カＱ「生物の存続は子孫の繁栄にある。その子孫の繁栄の根本は、そう、愛なんだよ。"
          u"神の愛と人の愛は大きく違う。だけど、人の愛は・・・」▼",
          true}},
    {12, {{kKeptOn, kKeptOn, kKeptOff, kKeptOn}, nullptr, u"　自分の言葉に感動して泣いてしまいました。"}},
    {20, {{on(u"見る"), on(u"聞く"), on(u"戦う"), on(u"移動")}, "kam", u"　カンバーがいる。"},
     SceneVariant{kSwordToTrade, 2, on(u"剣をやる")}},
    {22, {{kKeptOn, kKeptOn, on(u"戦う"), kKeptOn}, nullptr,
          u"カンバー「これをバボンの谷で吹くと仙人が現れることがある」"}},
    {30, {{on(u"見る"), on(u"聞く"), off(u"戦う"), on(u"移動")}, "nacn", u"　ナッチョがいる。"},
     SceneVariant{kSwordNotWon, 2, on(u"戦う"), "nac"}},
    {40, {{on(u"見る"), on(u"聞く"), kBlank, on(u"移動")}, "sen", u"　仙人が現れた。"}},
    {41, {kAllKept, nullptr, u"仙人「生物は生まれた瞬間から死に向かって歩きはじめる。死はどのような生物にも同様に訪れる」▼", true}},
    {42, {kAllKept, nullptr, u"仙人「人間が他の生物と違うのは、自分の将来の死を理解し、それに苦しむことじゃ」▼", true}},
    {43, {kAllKept, nullptr,
          u"仙人「その苦しみを乗り越え、死ぬまでに何が出来るかを考えつづける。"
          u"それ自体が人間の生きる目的でありその結論が出る時が死ぬ時じゃ」▼",
          true}},
    {44, {kAllKept, nullptr,
          u"仙人「おぬしがわしに会うまで、様々な人間に話を聞いたはずじゃ。"
          u"彼らの意見は何一つ間違っていない。じゃが完璧でもない」▼",
          true}},
    {45, {kAllKept, nullptr,
          u"仙人「彼らも、そしてわしもお前もまだ過程なのじゃ。これからも考えつづけ、悩みつづけろ。"
          u"それこそが生きる意味じゃ」▼",
          true}},
    {46, {kAllKept, "home", u"　仙人は去っていきました。そしてvizaは生きる意味を見つけたような気がしました。▼", true}},
    {47, {kAllKept}},
};

} // namespace

const Screen kGameOverScreen{kAllBlank, "noth", u"　ゲームオーバーです。ロードするか始めからやり直してください。"};
const Screen kNoSaveScreen{kAllBlank, "noth", u"　セーブデータがありません。「はじめから」を選んでください。"};
const Screen kUnreadableSaveScreen{kAllBlank, "noth",
                                   u"　セーブデータを読み込めませんでした。「はじめから」を選んでください。"};

const SceneRow *findScene(quint8 scene)
{
    const auto row = std::ranges::find(kScenes, scene, &SceneRow::scene);
    return row == std::end(kScenes) ? nullptr : &*row;
}

Screen resolveScreen(const SceneRow &row, const GameState &state)
{
    Screen screen = row.screen;
    if (row.variant && row.variant->when.holds(state)) {
        if (row.variant->button >= 0)
            screen.buttons[row.variant->button] = row.variant->cell;
        if (row.variant->picture)
            screen.picture = row.variant->picture;
    }
    return screen;
}
