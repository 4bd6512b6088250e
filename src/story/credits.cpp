#include "story/story.h"

#include "story/screen_cells.h"

#include <iterator>

namespace story {
namespace {

struct CreditSlide {
    const char *picture = nullptr;
    const char16_t *line1 = nullptr;
    const char16_t *line2 = nullptr;
};

constexpr CreditSlide kSlides[] = {
    {.picture = "ikiru", .line1 = u"原作　　ユール・ペトラッキ"},
    {.picture = "home", .line1 = u"シナリオ　　ハリソン岡"},
    {.picture = "map", .line1 = u"構成　　ドミノ岡"},
    {.picture = "kq", .line1 = u"イラスト　　マルコ岡"},
    {.picture = "kqn", .line1 = u"作画原案　　トレア・ミゼルヌ"},
    {.picture = "nac", .line1 = u"プログラム　　ペペ岡"},
    {.picture = "kam", .line1 = u"デバック　　ティト岡"},
    {.picture = "kamk", .line1 = u"チームリーダー　　カルロ岡", .line2 = u"　　　　　　　　　（Ｃ．Ｏｋａ）"},
    {.picture = "sen", .line1 = u"企画・制作　　Quenz PROJECT"},
    {.picture = "noth", .line1 = u"　　ＨＡＰＰＹ　ＥＮＤ", .line2 = u"　　「47q-@8wn」"},
};
constexpr std::size_t kLastSlide = std::size(kSlides) - 1;

} // namespace

ScreenUpdate creditsTick(GameState &state)
{
    ScreenUpdate update;
    if (state.CreditStep <= kLastSlide) {
        const CreditSlide &slide = kSlides[state.CreditStep];
        update.picture = QString::fromLatin1(slide.picture);
        update.text = joinLines(slide.line1, slide.line2);
        if (state.CreditStep == kLastSlide)
            update.timer = TimerChange::Stop;
    }
    ++state.CreditStep;
    return update;
}

} // namespace story
