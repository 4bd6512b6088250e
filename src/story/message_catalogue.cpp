#include "story/message_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace story {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderBytes = 28;
// A context and its text are stored as one key, joined by this character.
constexpr char kContextEnd = '\x04';

// The catalogue's bytes, read as 32-bit numbers in the byte order its
// writer used, and as strings whose bounds are checked.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    // Must run before any other number is used, since it sets swapped; it tries little-endian
    // first, then big-endian.
    bool readOrder()
    {
        const std::optional<std::uint32_t> magic = number(0);
        if (magic == kMagic)
            return true;
        swapped = true;
        return number(0) == kMagic;
    }

    std::optional<std::uint32_t> number(std::uint64_t offset) const
    {
        // The offset is 64 bits wide, so a sum made from 32-bit fields cannot wrap round and pass
        // this check.
        if (offset + 4 > bytes.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // The most significant byte is taken first: index 3 down to 0 for little-endian, 0 up
            // to 3 when swapped.
            const auto byte = static_cast<std::uint8_t>(bytes[std::size_t(offset) + std::size_t(swapped ? i : 3 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }

    // The string a table's row describes: its length and offset, then a NUL.
    std::optional<std::string_view> string(std::uint64_t table, std::uint32_t row) const
    {
        // A row is 8 bytes, so row 2 has its length at table + 16 and its offset at table + 20.
        const std::uint64_t at = table + std::uint64_t(row) * 8;
        const std::optional<std::uint32_t> length = number(at);
        const std::optional<std::uint32_t> offset = number(at + 4);
        // The ">=" keeps one byte for the NUL: in 100 bytes, offset 90 with length 9 fits, length
        // 10 does not.
        if (!length || !offset || std::uint64_t(*offset) + *length >= bytes.size() || bytes[*offset + *length] != '\0')
            return std::nullopt;
        return bytes.substr(*offset, *length);
    }

private:
    std::string_view bytes;
    bool swapped = false;
};


} // namespace

std::optional<MessageCatalogue> MessageCatalogue::read(std::string_view bytes)
{
    Reader reader(bytes);
    if (bytes.size() < kHeaderBytes || !reader.readOrder())
        return std::nullopt;
    const std::uint32_t revision = *reader.number(4);
    const std::uint32_t count = *reader.number(8);
    const std::uint32_t originals = *reader.number(12);
    const std::uint32_t translations = *reader.number(16);
    // Revisions 0 and 1 share the tables read here; later ones may not.
    if (revision >> 16 > 1)
        return std::nullopt;

    MessageCatalogue catalogue;
    catalogue.entries.reserve(std::min<std::size_t>(count, bytes.size() / 16));
    for (std::uint32_t row = 0; row < count; ++row) {
        const std::optional<std::string_view> key = reader.string(originals, row);
        const std::optional<std::string_view> translation = reader.string(translations, row);
        if (!key || !translation)
            return std::nullopt;
        // Each key after the one before, as a lookup by halves needs.
        if (!catalogue.entries.empty() && *key <= catalogue.entries.back().key)
            return std::nullopt;
        if (key->empty())
            catalogue.headerEntry = *translation;
        else
            catalogue.entries.push_back({*key, *translation});
    }
    return catalogue;
}

std::optional<std::string_view> MessageCatalogue::find(std::string_view context, std::string_view text) const
{
    std::string wanted(context);
    if (!context.empty())
        wanted += kContextEnd;
    wanted += text;
    const auto entry = std::lower_bound(entries.begin(), entries.end(), wanted,
                                        [](const Entry &entry, std::string_view key) { return entry.key < key; });
    if (entry == entries.end() || entry->key != wanted)
        return std::nullopt;
    return entry->translation;
}

} // namespace story
