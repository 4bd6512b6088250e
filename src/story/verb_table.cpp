/*
 * Answers what a verb button does by searching two constant tables, one of moves between scenes
 * and one of texts shown in place. Both searches share one helper that takes the first row fitting
 * the button, the current scene and the story flags, so row order decides between rows for the
 * same button and scene. A third lookup goes the other way, from the scene number where a text
 * waits to the scene that follows it. Nothing here changes the progress: callers get a pointer to
 * a row, or a scene number, and carry it out themselves.
 */
#include "story/verb_table.h"

#include "story/story_rules.h"

#include <algorithm>

namespace story {
namespace {

using enum Button;
using namespace scenes;

// The first line of every answer to "聞く".
constexpr Words kHeroQuestion =
    words("ask: viza's question, the first line of every answer", "viza「人はどうして生きているんだい？」");

// No button and scene pair here also has a row in kActions: the map's four buttons only travel,
// and elsewhere only Command4 does. The kFluteBlown row must stay above the plain Command1 row for
// the map, or the hermit could not be reached from there.
constexpr TravelRow kTravel[] = {
    // The map: Command1 leads home, or to the hermit once the flute was blown.
    {.button = Command1, .scene = kMap, .when = kFluteBlown, .to = kHermit},
    {.button = Command1, .scene = kMap, .to = kHouse},
    {.button = Command2, .scene = kMap, .to = kKaq},
    {.button = Command3, .scene = kMap, .to = kKanbar},
    {.button = Command4, .scene = kMap, .to = kNaccho},
    // "移動" everywhere else.
    {.button = Command4, .scene = kHouse, .to = kMap},
    {.button = Command4, .scene = kKaq, .to = kMap},
    {.button = Command4, .scene = kKanbar, .to = kMap},
    {.button = Command4, .scene = kNaccho, .to = kMap},
    {.button = Command4, .scene = kHermit, .to = kMap},
};

// A row with a rule stands above the plain row for its button and scene, which is the fallback.
// Rows that wait at the same number must name the same next scene, because nextAfterWaiting looks
// at neither button nor flags: both of Kanbar's waiting rows without waitsAt lead to kGameOver,
// while the sword's row, leading to kFluteGiven, waits at kFluteOffered.
constexpr ActionRow kActions[] = {
    // 見る
    {.button = Command1, .scene = kHouse, .line1 = words("look: the house", "　ここはバボン谷です。")},
    {.button = Command1,
     .scene = kKaq,
     .when = kKaqNotMoved,
     .line1 = words("look: KaQ", "　カＱは詩人で、美しい言葉が好きです。彼なら生きる意味を知っているかもしれません。")},
    {.button = Command1,
     .scene = kKaq,
     .line1 = words("look: KaQ after his tears, first line", "　現在、別の世界に行っています。"),
     .line2 = words("look: KaQ after his tears, second line", "放っておきましょう。")},
    {.button = Command1, .scene = kKanbar, .line1 = words("look: Kanbar", "　カンバーは荒くれものです。")},
    {.button = Command1, .scene = kNaccho, .line1 = words("look: Naccho", "　ナッチョは歴戦の戦士で落ち着いています。")},
    {.button = Command1, .scene = kHermit, .line1 = words("look: the hermit", "　仙人には深い知識があります。")},
    // 聞く, and 笛を吹く at the house
    {.button = Command2,
     .scene = kHouse,
     .line1 = words("blow the flute, at the house", "　vizaは笛を吹いた。▼"),
     .raises = &Progress::FluteBlown,
     .next = kHermit,
     .waitsAt = kFluteSounds},
    {.button = Command2,
     .scene = kKaq,
     .when = kKaqNotMoved,
     .line1 = kHeroQuestion,
     .line2 = words("ask: KaQ's answer", "カＱ「人は愛するために生きているんだよ」▼"),
     .next = kKaqSpeech},
    {.button = Command2,
     .scene = kKaq,
     .line1 = words("ask: KaQ after his tears, first line", "カＱ「ヴァリョーシンが言いたかったのはつまり、・・・」"),
     .line2 = words("ask: KaQ after his tears, second line", "　話になりません。")},
    {.button = Command2,
     .scene = kKanbar,
     .line1 = kHeroQuestion,
     .line2 = words("ask: Kanbar's answer, which ends the game", "カンバー「生きるな。死ね」▼"),
     .picture = "kamk",
     .next = kGameOver},
    {.button = Command2,
     .scene = kNaccho,
     .line1 = kHeroQuestion,
     .line2 = words("ask: Naccho's answer", "ナッチョ「お前はすいかだ」")},
    {.button = Command2,
     .scene = kHermit,
     .line1 = kHeroQuestion,
     .line2 = words("ask: the hermit's answer", "仙人「それはな、『人はどうして生きるか』を考えるためじゃ」▼"),
     .blanksCaptions = true,
     .next = kHermitTalk1},
    // 戦う, and 剣をやる at Kanbar's
    {.button = Command3,
     .scene = kKanbar,
     .when = kSwordToTrade,
     .line1 = words("give the sword: Kanbar's answer", "カンバー「いい剣だ。お前にこの笛をやろう」▼"),
     .next = kFluteGiven,
     .waitsAt = kFluteOffered},
    {.button = Command3,
     .scene = kKanbar,
     .line1 = words("fight: Kanbar's answer, which ends the game", "カンバー「丸腰で俺に勝てると思うのか」▼"),
     .picture = "kamk",
     .next = kGameOver},
    {.button = Command3,
     .scene = kNaccho,
     .line1 = words("fight: Naccho gives his sword, first line", "ナッチョ「みどころのある奴だ。俺の剣をやろう」"),
     .line2 = words("fight: Naccho gives his sword, second line", "剣を手に入れた。"),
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
    // The pointer is into a constant table, so it stays valid and is not the caller's to free.
    return row == std::end(rows) ? nullptr : &*row;
}

} // namespace

const TravelRow *findTravel(Button button, const Progress &progress) { return firstMatch(kTravel, button, progress); }

// Null for a button without an action, such as Command3 at the house or any button on the map.
const ActionRow *findAction(Button button, const Progress &progress) { return firstMatch(kActions, button, progress); }

std::optional<std::uint8_t> nextAfterWaiting(std::uint8_t scene)
{
    const auto row = std::find_if(std::begin(kActions), std::end(kActions), [&](const ActionRow &candidate) {
        // A row without waitsAt waits at its own scene. The flute's row is found under
        // kFluteSounds and gives kHermit; kHouse itself finds nothing.
        return candidate.next && candidate.waitsAt.value_or(candidate.scene) == scene;
    });
    return row == std::end(kActions) ? std::nullopt : row->next;
}

} // namespace story
