/*
 * Holds the story's scenes as one constant table, finds a row by its scene number, and turns a row
 * into the changes the screen must make. ShowScene in story.cpp calls findScene, passes the row to
 * screenOf, and then applies the row's next, raises, staysAt and startsCredits to the game state
 * itself. Nothing here writes to that state: screenOf reads the progress only to decide whether
 * the flagged cells replace the plain ones. What a row leaves null becomes an empty optional, so
 * the screen keeps what it had.
 */
#include "story/scene_table.h"

#include "story/captions.h"
#include "story/story_rules.h"

#include <algorithm>

namespace story {
namespace {

using namespace captions;
using namespace scenes;

// Rows are found by number, not position, so their order is free, but of two rows with one number
// only the first would be found. kFluteOffered equals kGameOver (21): the game-over row must keep
// next empty, or nextAfterClick would take it and never ask nextAfterWaiting. A row without
// buttons keeps all four as they are. A scene that raises a flag and stays at another must leave
// the buttons that the other now offers: scene 22 puts kFight back on the third button, because
// raising GotFlute ends kSwordToTrade at scene 20.
constexpr SceneRow kScenes[] = {
    {.scene = kOpening,
     .buttons = kAllBlank,
     .picture = "noth",
     .line1 = words("scene 0: the opening, first line", "　人は何故生きているのだろう。"),
     .line2 = words("scene 0: the opening, second line", "　生きる意味とは何だろう。 ▼"),
     .next = kSettingOut},
    {.scene = kSettingOut,
     .picture = "ikiru",
     .line1 = words("scene 1: viza sets out, first line", "　生きる意味を探しに行こう。"),
     .line2 = words("scene 1: viza sets out, second line", "　vizaは人に聞くために出かけました。 ▼"),
     .next = kHouse},
    {.scene = kHouse,
     .buttons = {on(kLook), kBlank, kBlank, on(kGo)},
     .picture = "home",
     .line1 = words("scene 2: in front of viza's house", "　vizaの家の前だ。"),
     .flagged = FlaggedCells{.when = kFluteReady, .button = Button::Command2, .cell = on(kBlowFlute)}},
    {.scene = kMap,
     .buttons = {on(kBabon), on(kKeis), on(kChiyo), on(kPake)},
     .picture = "map",
     .line1 = words("scene 9: the map", "　どこに行きますか？")},
    {.scene = kKaq,
     .buttons = {on(kLook), on(kAsk), kBlank, on(kGo)},
     .picture = "kqn",
     .line1 = words("scene 10: KaQ at the harbour", "　カＱがいる。"),
     .flagged = FlaggedCells{.when = kKaqNotMoved, .picture = "kq"}},
    {.scene = kKaqSpeech,
     .picture = "kqn",
     .line1 = words("scene 11: KaQ's speech",
                    "カＱ「生物の存続は子孫の繁栄にある。その子孫の繁栄の根本は、そう、愛なんだよ。"
                    "神の愛と人の愛は大きく違う。だけど、人の愛は・・・」▼"),
     .next = kKaqTears},
    {.scene = kKaqTears,
     .buttons = {kKeptOn, kKeptOn, kKeptOff, kKeptOn},
     .line1 = words("scene 12: KaQ weeps at his own words", "　自分の言葉に感動して泣いてしまいました。"),
     .raises = &Progress::KaqMoved,
     .staysAt = kKaq},
    {.scene = kKanbar,
     .buttons = {on(kLook), on(kAsk), on(kFight), on(kGo)},
     .picture = "kam",
     .line1 = words("scene 20: Kanbar on the mountain", "　カンバーがいる。"),
     .flagged = FlaggedCells{.when = kSwordToTrade, .button = Button::Command3, .cell = on(kGiveSword)}},
    {.scene = kGameOver,
     .buttons = kAllBlank,
     .picture = "noth",
     .line1 = words("scene 21: game over", "　ゲームオーバーです。ロードするか始めからやり直してください。")},
    {.scene = kFluteGiven,
     .buttons = {kKeptOn, kKeptOn, on(kFight), kKeptOn},
     .line1 =
         words("scene 22: Kanbar gives viza the flute", "カンバー「これをバボンの谷で吹くと仙人が現れることがある」"),
     .raises = &Progress::GotFlute,
     .staysAt = kKanbar},
    {.scene = kNaccho,
     .buttons = {on(kLook), on(kAsk), off(kFight), on(kGo)},
     .picture = "nacn",
     .line1 = words("scene 30: Naccho on the meadow", "　ナッチョがいる。"),
     .flagged = FlaggedCells{.when = kSwordNotWon, .button = Button::Command3, .cell = on(kFight), .picture = "nac"}},
    {.scene = kHermit,
     .buttons = {on(kLook), on(kAsk), kBlank, on(kGo)},
     .picture = "sen",
     .line1 = words("scene 40: the hermit appears at the house", "　仙人が現れた。")},
    {.scene = kHermitTalk1,
     .line1 = words("scene 41: the hermit's talk, 1 of 5",
                    "仙人「生物は生まれた瞬間から死に向かって歩きはじめる。死はどのような生物にも同様に訪れる」▼"),
     .next = kHermitTalk2},
    {.scene = kHermitTalk2,
     .line1 = words("scene 42: the hermit's talk, 2 of 5",
                    "仙人「人間が他の生物と違うのは、自分の将来の死を理解し、それに苦しむことじゃ」▼"),
     .next = kHermitTalk3},
    {.scene = kHermitTalk3,
     .line1 = words("scene 43: the hermit's talk, 3 of 5",
                    "仙人「その苦しみを乗り越え、死ぬまでに何が出来るかを考えつづける。"
                    "それ自体が人間の生きる目的でありその結論が出る時が死ぬ時じゃ」▼"),
     .next = kHermitTalk4},
    {.scene = kHermitTalk4,
     .line1 =
         words("scene 44: the hermit's talk, 4 of 5", "仙人「おぬしがわしに会うまで、様々な人間に話を聞いたはずじゃ。"
                                                      "彼らの意見は何一つ間違っていない。じゃが完璧でもない」▼"),
     .next = kHermitTalk5},
    {.scene = kHermitTalk5,
     .line1 = words("scene 45: the hermit's talk, 5 of 5",
                    "仙人「彼らも、そしてわしもお前もまだ過程なのじゃ。これからも考えつづけ、悩みつづけろ。"
                    "それこそが生きる意味じゃ」▼"),
     .next = kHermitLeaves},
    {.scene = kHermitLeaves,
     .picture = "home",
     .line1 = words("scene 46: the hermit leaves",
                    "　仙人は去っていきました。そしてvizaは生きる意味を見つけたような気がしました。▼"),
     .next = kCredits},
    {.scene = kCredits, .startsCredits = true},
};

} // namespace

// The pointer leads into constant data that lives for the whole run, so nobody frees it. Numbers
// such as 3 or kFluteSounds (39) have no row and give null; a caller has to test for that unless
// its scene is known to be in the table, as ShowGameOver's is.
const SceneRow *findScene(std::uint8_t scene)
{
    const auto row = std::find_if(std::begin(kScenes), std::end(kScenes),
                                  [&](const SceneRow &candidate) { return candidate.scene == scene; });
    return row == std::end(kScenes) ? nullptr : &*row;
}

ScreenUpdate screenOf(const SceneRow &row, const Progress &progress, const Language &language)
{
    ButtonCells buttons = row.buttons;
    const char *picture = row.picture;
    // The rule replaces only what it names, and the rest of the row stands. At scene 30 with
    // GotSword 0, the third button becomes on(kFight) and the picture "nac"; with GotSword 1 the
    // row's own off(kFight) and "nacn" remain.
    if (row.flagged && row.flagged->when.holds(progress)) {
        if (row.flagged->button)
            buttons[indexOf(*row.flagged->button)] = row.flagged->cell;
        if (row.flagged->picture)
            picture = row.flagged->picture;
    }
    ScreenUpdate update;
    std::transform(buttons.begin(), buttons.end(), update.buttons.begin(),
                   [&](const ButtonCell &cell) { return toUpdate(cell, language); });
    if (picture)
        update.picture = picture;
    // The first line decides for both: without it, as at kCredits, the text stays unset and a
    // second line would not be shown.
    if (row.line1.japanese)
        update.text = joinLines(row.line1, row.line2, language);
    return update;
}

} // namespace story
