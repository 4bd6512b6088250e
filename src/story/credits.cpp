#include "story/story.h"

#include "story/screen_cells.h"

#include <iterator>

namespace story {
namespace {

struct CreditSlide {
    const char *picture = nullptr;
    const char *line1 = nullptr;
    const char *line2 = nullptr;
};

constexpr CreditSlide kSlides[] = {
    {.picture = "ikiru", .line1 = "原作　　ユール・ペトラッキ"},
    {.picture = "home", .line1 = "シナリオ　　ハリソン岡"},
    {.picture = "map", .line1 = "構成　　ドミノ岡"},
    {.picture = "kq", .line1 = "イラスト　　マルコ岡"},
    {.picture = "kqn", .line1 = "作画原案　　トレア・ミゼルヌ"},
    {.picture = "nac", .line1 = "プログラム　　ペペ岡"},
    {.picture = "kam", .line1 = "デバック　　ティト岡"},
    {.picture = "kamk", .line1 = "チームリーダー　　カルロ岡", .line2 = "　　　　　　　　　（Ｃ．Ｏｋａ）"},
    {.picture = "sen", .line1 = "企画・制作　　Quenz PROJECT"},
    {.picture = "noth", .line1 = "　　ＨＡＰＰＹ　ＥＮＤ", .line2 = "　　「47q-@8wn」"},
};
constexpr std::size_t kLastSlide = std::size(kSlides) - 1;

} // namespace

ScreenUpdate creditsTick(GameState &state)
{
    ScreenUpdate update;
    if (state.CreditStep <= kLastSlide) {
        const CreditSlide &slide = kSlides[state.CreditStep];
        update.picture = slide.picture;
        update.text = joinLines(slide.line1, slide.line2);
        if (state.CreditStep == kLastSlide)
            update.timer = TimerChange::Stop;
    }
    ++state.CreditStep;
    return update;
}

} // namespace story
