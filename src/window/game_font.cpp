#include "window/game_font.h"

#include "window/form1_layout.h"

QFont gameFont()
{
    // IPAPGothic has the same metrics as the first family and is what Debian ships.
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(layout::kFontPoints);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
