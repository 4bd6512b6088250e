#include "window/menus_and_boxes.h"

#include "window/game_font.h"
#include "window/warning_icon.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// The platform's style, except that its warning sign comes from a bitmap
// that would be blown up on a scaled screen.
class GameStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_MessageBoxWarning)
            return warningIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

void useGameLookForMenusAndBoxes()
{
    // First the style: setting one resets the fonts of the widget kinds.
    if (!dynamic_cast<GameStyle *>(QApplication::style()))
        QApplication::setStyle(new GameStyle);
    // Without these, menus and boxes take the desktop's Latin font and borrow
    // its kana from a fallback, which spaces them widely.
    const QFont font = gameFont();
    for (const char *kind : {"QMenuBar", "QMenu", "QMessageBox"})
        QApplication::setFont(font, kind);
}
