#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace story {

// A compiled gettext catalogue (a .mo file, as msgfmt writes it), read from
// bytes that outlive it. It answers the translation of a text in its context.
class MessageCatalogue {
public:
    // Nothing for bytes that are not a whole, well-formed catalogue.
    static std::optional<MessageCatalogue> read(std::string_view bytes);

    // The translation of text in context; nothing where the catalogue has none.
    std::optional<std::string_view> find(std::string_view context, std::string_view text) const;
    // The catalogue's own description: "Language: en\n", its character set ...
    std::string_view header() const { return headerEntry; }

private:
    struct Entry {
        std::string_view context;
        std::string_view text;
        std::string_view translation;
    };
    static bool byKey(const Entry &a, const Entry &b)
    {
        return a.context < b.context || (a.context == b.context && a.text < b.text);
    }

    std::vector<Entry> entries; // sorted by context, then text
    std::string_view headerEntry;
};

} // namespace story
