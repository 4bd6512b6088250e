#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The save file's five-line text format, as bytes. Plain C++ on purpose: it is
// easy to test as a table and to fuzz, and only progress_file touches the disk.
namespace savefile {

// The saved part of the game, in file order.
struct Progress {
    std::uint8_t Scene = 0;
    std::uint8_t KaqMoved = 0;
    std::uint8_t GotSword = 0;
    std::uint8_t GotFlute = 0;
    std::uint8_t FluteBlown = 0;

    friend bool operator==(const Progress &, const Progress &) = default;
};

// Five lines of " <value> \r\n".
std::string encodeProgress(const Progress &progress);

// All five lines must be valid, or nothing is returned. A line is blanks, one
// decimal number, blanks; its floor must lie in 0..255. Lines end in CR LF or
// LF; the fifth may lack its end, and whatever follows it is never looked at.
std::optional<Progress> decodeProgress(std::string_view bytes);

// One line's value, by the same rule; exposed for the reader's tests.
std::optional<std::uint8_t> decodeLine(std::string_view line);

// The scene a saved game resumes at: the house for 2..8, the map for 9,
// otherwise the start of the scene's group of ten.
std::uint8_t CheckpointScene(std::uint8_t scene);

} // namespace savefile
