#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terminal {

// Cuts what is read from the input into lines, whatever pieces it comes in.
// Of a line longer than mostBytes only mostBytes + 1 bytes are kept: enough
// for the session to refuse it, and no more of an endless line is held.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t mostBytes) : mostBytes(mostBytes) {}

    // The lines these bytes complete, without their line feeds.
    std::vector<std::string> take(std::string_view bytes);
    // At the end of input: the last line, when it has no line feed.
    std::optional<std::string> finish();

private:
    std::size_t mostBytes;
    std::string pending;
};

} // namespace terminal
