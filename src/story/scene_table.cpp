/*
 * Holds the scenes as constant rows and turns a row into the changes to make on screen. findScene
 * picks the row by its number; screenOf lays the flagged cells over the plain ones and translates
 * the result into a ScreenUpdate. Whatever a row leaves out stays empty in the update, so the full
 * screen also depends on what was shown before: scene 12 has no captions or picture of its own.
 * Nothing here changes the game's state, so the caller has to act on waits itself, and has to call
 * screenOf before it changes a flag that the row's rule reads.
 */
#include "story/scene_table.h"

#include "story/captions.h"
#include "story/story_rules.h"

#include <algorithm>

namespace story {
namespace {

using namespace captions;

// Scenes 12 and 22 also set a flag and return to their place, and scene 47
// starts the credits: ShowScene does that beside this table.
constexpr SceneRow kScenes[] = {
    {.scene = 0,
     .buttons = kAllBlank,
     .picture = "noth",
     .line1 = words("scene 0: the opening, first line", "　人は何故生きているのだろう。"),
     .line2 = words("scene 0: the opening, second line", "　生きる意味とは何だろう。 ▼"),
     .waits = true},
    {.scene = 1,
     .picture = "ikiru",
     .line1 = words("scene 1: viza sets out, first line", "　生きる意味を探しに行こう。"),
     .line2 = words("scene 1: viza sets out, second line", "　vizaは人に聞くために出かけました。 ▼"),
     .waits = true},
    {.scene = 2,
     .buttons = {on(kLook), kBlank, kBlank, on(kGo)},
     .picture = "home",
     .line1 = words("scene 2: in front of viza's house", "　vizaの家の前だ。"),
     .flagged = FlaggedCells{.when = kFluteReady, .button = Button::Command2, .cell = on(kBlowFlute)}},
    {.scene = 9,
     .buttons = {on(kBabon), on(kKeis), on(kChiyo), on(kPake)},
     .picture = "map",
     .line1 = words("scene 9: the map", "　どこに行きますか？")},
    {.scene = 10,
     .buttons = {on(kLook), on(kAsk), kBlank, on(kGo)},
     .picture = "kqn",
     .line1 = words("scene 10: KaQ at the harbour", "　カＱがいる。"),
     .flagged = FlaggedCells{.when = kKaqNotMoved, .picture = "kq"}},
    {.scene = 11,
     .picture = "kqn",
     .line1 = words("scene 11: KaQ's speech",
                    "カＱ「生物の存続は子孫の繁栄にある。その子孫の繁栄の根本は、そう、愛なんだよ。"
                    "神の愛と人の愛は大きく違う。だけど、人の愛は・・・」▼"),
     .waits = true},
    {.scene = 12,
     .buttons = {kKeptOn, kKeptOn, kKeptOff, kKeptOn},
     .line1 = words("scene 12: KaQ weeps at his own words", "　自分の言葉に感動して泣いてしまいました。")},
    {.scene = 20,
     .buttons = {on(kLook), on(kAsk), on(kFight), on(kGo)},
     .picture = "kam",
     .line1 = words("scene 20: Kanbar on the mountain", "　カンバーがいる。"),
     .flagged = FlaggedCells{.when = kSwordToTrade, .button = Button::Command3, .cell = on(kGiveSword)}},
    {.scene = 22,
     .buttons = {kKeptOn, kKeptOn, on(kFight), kKeptOn},
     .line1 =
         words("scene 22: Kanbar gives viza the flute", "カンバー「これをバボンの谷で吹くと仙人が現れることがある」")},
    {.scene = 30,
     .buttons = {on(kLook), on(kAsk), off(kFight), on(kGo)},
     .picture = "nacn",
     .line1 = words("scene 30: Naccho on the meadow", "　ナッチョがいる。"),
     .flagged = FlaggedCells{.when = kSwordNotWon, .button = Button::Command3, .cell = on(kFight), .picture = "nac"}},
    {.scene = 40,
     .buttons = {on(kLook), on(kAsk), kBlank, on(kGo)},
     .picture = "sen",
     .line1 = words("scene 40: the hermit appears at the house", "　仙人が現れた。")},
    {.scene = 41,
     .line1 = words("scene 41: the hermit's talk, 1 of 5",
                    "仙人「生物は生まれた瞬間から死に向かって歩きはじめる。死はどのような生物にも同様に訪れる」▼"),
     .waits = true},
    {.scene = 42,
     .line1 = words("scene 42: the hermit's talk, 2 of 5",
                    "仙人「人間が他の生物と違うのは、自分の将来の死を理解し、それに苦しむことじゃ」▼"),
     .waits = true},
    {.scene = 43,
     .line1 = words("scene 43: the hermit's talk, 3 of 5",
                    "仙人「その苦しみを乗り越え、死ぬまでに何が出来るかを考えつづける。"
                    "それ自体が人間の生きる目的でありその結論が出る時が死ぬ時じゃ」▼"),
     .waits = true},
    {.scene = 44,
     .line1 =
         words("scene 44: the hermit's talk, 4 of 5", "仙人「おぬしがわしに会うまで、様々な人間に話を聞いたはずじゃ。"
                                                      "彼らの意見は何一つ間違っていない。じゃが完璧でもない」▼"),
     .waits = true},
    {.scene = 45,
     .line1 = words("scene 45: the hermit's talk, 5 of 5",
                    "仙人「彼らも、そしてわしもお前もまだ過程なのじゃ。これからも考えつづけ、悩みつづけろ。"
                    "それこそが生きる意味じゃ」▼"),
     .waits = true},
    {.scene = 46,
     .picture = "home",
     .line1 = words("scene 46: the hermit leaves",
                    "　仙人は去っていきました。そしてvizaは生きる意味を見つけたような気がしました。▼"),
     .waits = true},
    {.scene = 47},
};

} // namespace

// The search compares numbers one by one, so the rows need no particular order, and if two shared
// a number the first would win. Numbers without a row, such as 3 to 8 or the game-over scene 21,
// give null, which callers must test for.
const SceneRow *findScene(std::uint8_t scene)
{
    const auto row = std::find_if(std::begin(kScenes), std::end(kScenes),
                                  [&](const SceneRow &candidate) { return candidate.scene == scene; });
    // The pointer leads into the constant table, so it stays valid for the whole run and nobody
    // has to free it.
    return row == std::end(kScenes) ? nullptr : &*row;
}

ScreenUpdate screenOf(const SceneRow &row, const Progress &progress, const Language &language)
{
    ButtonCells buttons = row.buttons;
    const char *picture = row.picture;
    // In scene 30 with GotSword at 0, the rule kSwordNotWon applies: Command3, at index 2, goes
    // from off to on, and the picture from "nacn" to "nac". Once GotSword is 1, the row's own
    // cells stand.
    if (row.flagged && row.flagged->when.holds(progress)) {
        // The button and the picture are optional independently of each other. Scene 10 flags only
        // a picture, so reading button without this test would dereference an empty optional.
        if (row.flagged->button)
            buttons[indexOf(*row.flagged->button)] = row.flagged->cell;
        if (row.flagged->picture)
            picture = row.flagged->picture;
    }
    ScreenUpdate update;
    std::transform(buttons.begin(), buttons.end(), update.buttons.begin(),
                   [&](const ButtonCell &cell) { return toUpdate(cell, language); });
    // A std::string must not be built from a null pointer, so a row without a picture leaves the
    // optional unset.
    if (picture)
        update.picture = picture;
    // The first line decides for both: scene 47 has none and leaves the text on screen alone, and
    // a second line without a first would be dropped.
    if (row.line1.japanese)
        update.text = joinLines(row.line1, row.line2, language);
    return update;
}

} // namespace story
