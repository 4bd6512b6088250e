/*
 * Plays the closing credits from a table of slides. CreditStep in the game state is the position:
 * a tick turns the slide at that index into a screen update and then moves the index on. The last
 * slide also asks for the timer to stop, so the sequence ends itself.
 */
#include "story/story.h"

#include "story/screen_cells.h"

#include <iterator>

namespace story {
namespace {

struct CreditSlide {
    const char *picture = nullptr;
    Words line1{};
    Words line2{};
};

constexpr CreditSlide kSlides[] = {
    // A role, two ideographic spaces and a person's name, which stays as it is.
    {.picture = "ikiru", .line1 = words("credits, slide 1: a role and a name", "原作　　ユール・ペトラッキ")},
    {.picture = "home", .line1 = words("credits, slide 2: a role and a name", "シナリオ　　ハリソン岡")},
    {.picture = "map", .line1 = words("credits, slide 3: a role and a name", "構成　　ドミノ岡")},
    {.picture = "kq", .line1 = words("credits, slide 4: a role and a name", "イラスト　　マルコ岡")},
    {.picture = "kqn", .line1 = words("credits, slide 5: a role and a name", "作画原案　　トレア・ミゼルヌ")},
    {.picture = "nac", .line1 = words("credits, slide 6: a role and a name", "プログラム　　ペペ岡")},
    {.picture = "kam", .line1 = words("credits, slide 7: a role and a name", "デバック　　ティト岡")},
    {.picture = "kamk",
     .line1 = words("credits, slide 8: a role and a name", "チームリーダー　　カルロ岡"),
     .line2 = words("credits, slide 8: the name again in Latin letters, under the first",
                    "　　　　　　　　　（Ｃ．Ｏｋａ）")},
    {.picture = "sen", .line1 = words("credits, slide 9: a role and a name", "企画・制作　　Quenz PROJECT")},
    {.picture = "noth",
     .line1 = words("credits, slide 10: the end", "　　ＨＡＰＰＹ　ＥＮＤ"),
     .line2 = words("credits, slide 10: the completion code, which stays as it is", "　　「47q-@8wn」")},
};
// Worked out from the table, so that a slide added or removed moves the end with it: ten slides
// give 9.
constexpr std::size_t kLastSlide = std::size(kSlides) - 1;

} // namespace

ScreenUpdate creditsTick(GameState &state, const Language &language)
{
    ScreenUpdate update;
    // The bound guards the table: a tick that comes after the last slide gives an update without
    // picture, text or timer change.
    if (state.CreditStep <= kLastSlide) {
        const CreditSlide &slide = kSlides[state.CreditStep];
        update.picture = slide.picture;
        update.text = joinLines(slide.line1, slide.line2, language);
        if (state.CreditStep == kLastSlide)
            update.timer = TimerChange::Stop;
    }
    ++state.CreditStep;
    return update;
}

} // namespace story
