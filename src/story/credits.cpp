#include "window/form1.h"

#include "story/lines.h"
#include "window/text_label.h"

#include <QTimer>

#include <iterator>

namespace {

struct CreditSlide {
    const char *picture;
    const char16_t *line1;
    const char16_t *line2 = nullptr;
};

constexpr CreditSlide kSlides[] = {
    {"ikiru", u"原作　　ユール・ペトラッキ"},
    {"home", u"シナリオ　　ハリソン岡"},
    {"map", u"構成　　ドミノ岡"},
    {"kq", u"イラスト　　マルコ岡"},
    {"kqn", u"作画原案　　トレア・ミゼルヌ"},
    {"nac", u"プログラム　　ペペ岡"},
    {"kam", u"デバック　　ティト岡"},
    {"kamk", u"チームリーダー　　カルロ岡", u"　　　　　　　　　（Ｃ．Ｏｋａ）"},
    {"sen", u"企画・制作　　Quenz PROJECT"},
    {"noth", u"　　ＨＡＰＰＹ　ＥＮＤ", u"　　「47q-@8wn」"},
};
constexpr std::size_t kLastSlide = std::size(kSlides) - 1;

} // namespace

void Form1::Timer1_Timer()
{
    if (state.CreditStep <= kLastSlide) {
        const CreditSlide &slide = kSlides[state.CreditStep];
        // A picture that cannot be shown still lets the slide's text and the
        // count go on, so the roll always reaches its end.
        SetPicture(QString::fromLatin1(slide.picture));
        Label1->setText(joinLines(slide.line1, slide.line2));
        if (state.CreditStep == kLastSlide)
            Timer1->stop();
    }
    ++state.CreditStep;
}
