#include "story/progress_format.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace story {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// [+-] digits [. digits] [e [+-] digits], with digits on at least one side of
// the point. Checked by hand because from_chars would also take "inf", "nan"
// and hexadecimal forms, which a save file never holds.
bool isDecimalNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digitsFrom = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digitsFrom();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digitsFrom();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digitsFrom() == 0)
            return false;
    }
    return i == text.size();
}

// The value of a number that isDecimalNumber accepted, or nothing when it lies
// beyond a double.
std::optional<double> valueOf(std::string_view number)
{
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
#else
    // Libraries without from_chars for doubles (the browser build's libc++)
    // read with strtod, which takes the locale's decimal point; like
    // from_chars, a value out of a double's range is refused.
    std::string text(number);
    for (char &c : text) {
        if (c == '.')
            c = *std::localeconv()->decimal_point;
    }
    char *end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE)
        return std::nullopt;
#endif
    return value;
}

} // namespace

std::string encodeProgress(const Progress &progress)
{
    std::string bytes;
    for (const auto field : kProgressFields) {
        bytes += ' ';
        bytes += std::to_string(progress.*field);
        bytes += " \r\n";
    }
    return bytes;
}

std::optional<std::uint8_t> decodeLine(std::string_view line)
{
    std::string_view number = trimBlanks(line);
    if (!isDecimalNumber(number))
        return std::nullopt;
    if (number.front() == '+')
        number.remove_prefix(1); // from_chars takes no plus sign
    const std::optional<double> value = valueOf(number);
    if (!value)
        return std::nullopt;
    const double whole = std::floor(*value);
    if (!(whole >= 0 && whole <= 255))
        return std::nullopt;
    return static_cast<std::uint8_t>(whole);
}

std::optional<Progress> decodeProgress(std::string_view bytes)
{
    if (bytes.size() > kMostProgressBytes)
        return std::nullopt;
    Progress progress;
    for (std::size_t index = 0; index < kProgressFields.size(); ++index) {
        const std::size_t lineFeed = bytes.find('\n');
        const bool lastLine = index + 1 == kProgressFields.size();
        if (lineFeed == std::string_view::npos && !lastLine)
            return std::nullopt;
        std::string_view line = bytes.substr(0, lineFeed);
        if (lineFeed != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        const std::optional<std::uint8_t> value = decodeLine(line);
        if (!value)
            return std::nullopt;
        progress.*kProgressFields[index] = *value;
        bytes.remove_prefix(lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1);
    }
    return progress;
}

} // namespace story
