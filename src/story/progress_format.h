#pragma once

#include "story/progress.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The save file's five-line text format, as bytes. Plain C++ on purpose: it is
// easy to test as a table and to fuzz, and every front-end writes the same bytes.
namespace story {

// The save file's name, wherever a front-end keeps it, and the folder beside
// the program that holds it with the pictures.
inline constexpr std::string_view kProgressFileName = "sp.quenz";
inline constexpr std::string_view kAssetFolderName = "vorn";

// Five lines of " <value> \r\n".
std::string encodeProgress(const Progress &progress);

// The most bytes a save file may hold. A valid one holds at most 35; a longer
// file is refused whole, since a part of it could hold a part of a line.
constexpr std::size_t kMostProgressBytes = 4096;

// All five lines must be valid and the bytes no more than kMostProgressBytes,
// or nothing is returned. A line is blanks, one decimal number, blanks; its
// floor must lie in 0..255. Lines end in CR LF or LF; the fifth may lack its
// end where the bytes end, and whatever follows it is never looked at.
std::optional<Progress> decodeProgress(std::string_view bytes);

// One line's value, by the same rule; exposed for the reader's tests.
std::optional<std::uint8_t> decodeLine(std::string_view line);

} // namespace story
