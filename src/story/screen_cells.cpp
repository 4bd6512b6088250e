#include "story/screen_cells.h"

namespace story {

ButtonUpdate toUpdate(const ButtonCell &cell)
{
    ButtonUpdate update;
    if (cell.caption)
        update.caption = QString::fromUtf16(cell.caption);
    if (cell.state != Switch::Kept)
        update.enabled = cell.state == Switch::On;
    return update;
}

QString joinLines(const char16_t *first, const char16_t *second)
{
    QString text = QString::fromUtf16(first);
    if (second)
        text += QLatin1Char('\r') + QString::fromUtf16(second);
    return text;
}

} // namespace story
