#include "story/verb_table.h"

#include "story/story_rules.h"

#include <algorithm>

namespace {

constexpr const char16_t *kHeroQuestion = u"viza「人はどうして生きているんだい？」";

constexpr TravelRow kTravel[] = {
    // The map: Command1 leads home, or to the hermit once the flute was blown.
    {1, 9, kFluteBlown, 40},
    {1, 9, kAlways, 2},
    {2, 9, kAlways, 10},
    {3, 9, kAlways, 20},
    {4, 9, kAlways, 30},
    // "移動" everywhere else.
    {4, 2, kAlways, 9},
    {4, 10, kAlways, 9},
    {4, 20, kAlways, 9},
    {4, 30, kAlways, 9},
    {4, 40, kAlways, 9},
};

constexpr ActionRow kActions[] = {
    // 見る
    {1, 2, kAlways, u"　ここはバボン谷です。"},
    {1, 10, kKaqNotMoved, u"　カＱは詩人で、美しい言葉が好きです。彼なら生きる意味を知っているかもしれません。"},
    {1, 10, kAlways, u"　現在、別の世界に行っています。", u"放っておきましょう。"},
    {1, 20, kAlways, u"　カンバーは荒くれものです。"},
    {1, 30, kAlways, u"　ナッチョは歴戦の戦士で落ち着いています。"},
    {1, 40, kAlways, u"　仙人には深い知識があります。"},
    // 聞く, and 笛を吹く at the house
    {2, 2, kAlways, u"　vizaは笛を吹いた。▼", nullptr, nullptr, kWaits, &GameState::FluteBlown, 39},
    {2, 10, kKaqNotMoved, kHeroQuestion, u"カＱ「人は愛するために生きているんだよ」▼", nullptr, kWaits},
    {2, 10, kAlways, u"カＱ「ヴァリョーシンが言いたかったのはつまり、・・・」", u"　話になりません。"},
    {2, 20, kAlways, kHeroQuestion, u"カンバー「生きるな。死ね」▼", "kamk", kWaits},
    {2, 30, kAlways, kHeroQuestion, u"ナッチョ「お前はすいかだ」"},
    {2, 40, kAlways, kHeroQuestion, u"仙人「それはな、『人はどうして生きるか』を考えるためじゃ」▼", nullptr,
     kWaits | kBlankCaptions},
    // 戦う, and 剣をやる at Kanbar's
    {3, 20, kSwordToTrade, u"カンバー「いい剣だ。お前にこの笛をやろう」▼", nullptr, nullptr, kWaits, nullptr, 21},
    {3, 20, kAlways, u"カンバー「丸腰で俺に勝てると思うのか」▼", nullptr, "kamk", kWaits},
    {3, 30, kAlways, u"ナッチョ「みどころのある奴だ。俺の剣をやろう」", u"剣を手に入れた。", "nacn", kCommand3Off,
     &GameState::GotSword},
};

template <typename Row, std::size_t N>
const Row *firstMatch(const Row (&rows)[N], int button, const GameState &state)
{
    const auto row = std::ranges::find_if(rows, [&](const Row &candidate) {
        return candidate.button == button && candidate.scene == state.Scene && candidate.when.holds(state);
    });
    return row == std::end(rows) ? nullptr : &*row;
}

} // namespace

const TravelRow *findTravel(int button, const GameState &state) { return firstMatch(kTravel, button, state); }

const ActionRow *findAction(int button, const GameState &state) { return firstMatch(kActions, button, state); }
