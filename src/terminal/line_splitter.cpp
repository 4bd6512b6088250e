/*
 * Gathers input in pending across calls until a line feed completes a line, and hands over an
 * unended last line at the finish.
 */
#include "terminal/line_splitter.h"

#include <algorithm>

namespace terminal {

std::vector<std::string> LineSplitter::take(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // With mostBytes 256 and 250 bytes pending, room is 7; the min keeps the unsigned
        // subtraction from wrapping.
        const std::size_t room = mostBytes + 1 - std::min(pending.size(), mostBytes + 1);
        pending.append(piece.substr(0, room));
        if (end == std::string_view::npos)
            return lines;
        lines.push_back(std::move(pending));
        // A moved-from string has unspecified contents, so it is emptied before the next line.
        pending.clear();
        bytes.remove_prefix(end + 1);
    }
}

std::optional<std::string> LineSplitter::finish()
{
    if (pending.empty())
        return std::nullopt;
    std::string last = std::move(pending);
    pending.clear();
    return last;
}

} // namespace terminal
