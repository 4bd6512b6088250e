#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace story {

// A compiled gettext catalogue (a .mo file, as msgfmt writes it), read from
// bytes that outlive it. It answers the translation of a text in its context.
// msgfmt writes the texts sorted, so they are looked up as they stand, with
// nothing to sort when the game starts.
class MessageCatalogue {
public:
    // Nothing for bytes that are not a whole, well-formed catalogue, one
    // whose texts are out of order too.
    static std::optional<MessageCatalogue> read(std::string_view bytes);

    // The translation of text in context; nothing where the catalogue has none.
    std::optional<std::string_view> find(std::string_view context, std::string_view text) const;
    // The catalogue's own description: "Language: en\n", its character set ...
    std::string_view header() const { return headerEntry; }

private:
    struct Entry {
        std::string_view key; // the context, a separator and the text; the text alone without context
        std::string_view translation;
    };

    std::vector<Entry> entries; // in the catalogue's order: by key, byte by byte
    std::string_view headerEntry;
};

} // namespace story
