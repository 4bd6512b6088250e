/*
 * Turns the story tables' cells and words into the optionals and strings of a ScreenUpdate, and
 * splits a finished text into lines again. joinLines and linesOf share kLineBreak, so a text is
 * split where it was joined.
 */
#include "story/screen_cells.h"

namespace story {
namespace {

// Between the two lines of a text, as the story writes it.
constexpr char kLineBreak = '\r';

} // namespace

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
    if (second.japanese)
        (text += kLineBreak) += language.say(second);
    return text;
}

Lines linesOf(std::string_view text)
{
    Lines lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(kLineBreak, start);
        // For the last line end is npos, and substr cuts the oversized count at the text's end.
        // "a\rb" gives "a" and "b"; an empty text gives one empty line.
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace story
