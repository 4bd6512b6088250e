#include "story/screen_cells.h"

namespace story {

ButtonUpdate toUpdate(const ButtonCell &cell)
{
    ButtonUpdate update;
    if (cell.caption)
        update.caption = cell.caption;
    if (cell.state != Switch::Kept)
        update.enabled = cell.state == Switch::On;
    return update;
}

std::string joinLines(const char *first, const char *second)
{
    std::string text = first;
    if (second)
        (text += '\r') += second;
    return text;
}

} // namespace story
