/*
 * Translates the story tables' cells and lines into the strings and optional values of a screen
 * update.
 */
#include "story/screen_cells.h"

namespace story {

ButtonUpdate toUpdate(const ButtonCell &cell, const Language &language)
{
    ButtonUpdate update;
    if (cell.caption.japanese)
        update.caption = std::string(language.say(cell.caption));
    if (cell.state != Switch::Kept)
        update.enabled = cell.state == Switch::On;
    return update;
}

std::string joinLines(Words first, Words second, const Language &language)
{
    std::string text(language.say(first));
    // The carriage return comes only with a second line, so a one-line text has none at its end.
    if (second.japanese)
        (text += '\r') += language.say(second);
    return text;
}

} // namespace story
