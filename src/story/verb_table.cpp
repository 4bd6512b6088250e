#include "story/verb_table.h"

#include "story/story_rules.h"

#include <algorithm>

namespace story {
namespace {

using enum Button;

constexpr const char *kHeroQuestion = "viza「人はどうして生きているんだい？」";

constexpr TravelRow kTravel[] = {
    // The map: Command1 leads home, or to the hermit once the flute was blown.
    {.button = Command1, .scene = 9, .when = kFluteBlown, .to = 40},
    {.button = Command1, .scene = 9, .to = 2},
    {.button = Command2, .scene = 9, .to = 10},
    {.button = Command3, .scene = 9, .to = 20},
    {.button = Command4, .scene = 9, .to = 30},
    // "移動" everywhere else.
    {.button = Command4, .scene = 2, .to = 9},
    {.button = Command4, .scene = 10, .to = 9},
    {.button = Command4, .scene = 20, .to = 9},
    {.button = Command4, .scene = 30, .to = 9},
    {.button = Command4, .scene = 40, .to = 9},
};

constexpr ActionRow kActions[] = {
    // 見る
    {.button = Command1, .scene = 2, .line1 = "　ここはバボン谷です。"},
    {.button = Command1,
     .scene = 10,
     .when = kKaqNotMoved,
     .line1 = "　カＱは詩人で、美しい言葉が好きです。彼なら生きる意味を知っているかもしれません。"},
    {.button = Command1, .scene = 10, .line1 = "　現在、別の世界に行っています。", .line2 = "放っておきましょう。"},
    {.button = Command1, .scene = 20, .line1 = "　カンバーは荒くれものです。"},
    {.button = Command1, .scene = 30, .line1 = "　ナッチョは歴戦の戦士で落ち着いています。"},
    {.button = Command1, .scene = 40, .line1 = "　仙人には深い知識があります。"},
    // 聞く, and 笛を吹く at the house
    {.button = Command2,
     .scene = 2,
     .line1 = "　vizaは笛を吹いた。▼",
     .waits = true,
     .raises = &Progress::FluteBlown,
     .waitsAt = 39},
    {.button = Command2,
     .scene = 10,
     .when = kKaqNotMoved,
     .line1 = kHeroQuestion,
     .line2 = "カＱ「人は愛するために生きているんだよ」▼",
     .waits = true},
    {.button = Command2,
     .scene = 10,
     .line1 = "カＱ「ヴァリョーシンが言いたかったのはつまり、・・・」",
     .line2 = "　話になりません。"},
    {.button = Command2,
     .scene = 20,
     .line1 = kHeroQuestion,
     .line2 = "カンバー「生きるな。死ね」▼",
     .picture = "kamk",
     .waits = true},
    {.button = Command2, .scene = 30, .line1 = kHeroQuestion, .line2 = "ナッチョ「お前はすいかだ」"},
    {.button = Command2,
     .scene = 40,
     .line1 = kHeroQuestion,
     .line2 = "仙人「それはな、『人はどうして生きるか』を考えるためじゃ」▼",
     .waits = true,
     .blanksCaptions = true},
    // 戦う, and 剣をやる at Kanbar's
    {.button = Command3,
     .scene = 20,
     .when = kSwordToTrade,
     .line1 = "カンバー「いい剣だ。お前にこの笛をやろう」▼",
     .waits = true,
     .waitsAt = 21},
    {.button = Command3, .scene = 20, .line1 = "カンバー「丸腰で俺に勝てると思うのか」▼", .picture = "kamk", .waits = true},
    {.button = Command3,
     .scene = 30,
     .line1 = "ナッチョ「みどころのある奴だ。俺の剣をやろう」",
     .line2 = "剣を手に入れた。",
     .picture = "nacn",
     .disablesCommand3 = true,
     .raises = &Progress::GotSword},
};

template <typename Row, std::size_t N>
const Row *firstMatch(const Row (&rows)[N], Button button, const Progress &progress)
{
    const auto row = std::find_if(std::begin(rows), std::end(rows), [&](const Row &candidate) {
        return candidate.button == button && candidate.scene == progress.Scene && candidate.when.holds(progress);
    });
    return row == std::end(rows) ? nullptr : &*row;
}

} // namespace

const TravelRow *findTravel(Button button, const Progress &progress) { return firstMatch(kTravel, button, progress); }

const ActionRow *findAction(Button button, const Progress &progress) { return firstMatch(kActions, button, progress); }

} // namespace story
