#include "window/game_font.h"

#include "window/form1_layout.h"

#include <QFontDatabase>

QString gameFontFamily(const std::function<bool(const QString &)> &isInstalled)
{
    // IPAPGothic has the same metrics as the designed face and is what Debian
    // ships; when neither is there, Qt finds the nearest face for it.
    const QString designed = QStringLiteral("ＭＳ Ｐゴシック");
    return isInstalled(designed) ? designed : QStringLiteral("IPAPGothic");
}

QFont gameFont()
{
    static const QString family = gameFontFamily([](const QString &name) { return QFontDatabase::hasFamily(name); });
    QFont font(family);
    font.setPointSizeF(layout::kFontPoints);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
