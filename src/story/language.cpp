/*
 * Gathers the languages once, on first use, into one constant list: Japanese, then each embedded
 * catalogue that can be read and declares UTF-8. The searches by code and by preference return
 * elements of that list, so their pointers and references stay valid until static objects are
 * destroyed at exit. A text is its own key: say() looks the Japanese words up in the catalogue and
 * falls back to them when it finds no translation.
 */
#include "story/language.h"

#include "story/embedded_catalogues.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace story {
namespace {

constexpr Words kOwnName = words("the language's name in itself, for a menu of languages", "日本語");
constexpr std::string_view kJapaneseCode = "ja";
constexpr std::string_view kPlaceholder = "%s";

// Every catalogue has been written as UTF-8, as every text of the game is.
bool isUtf8(const MessageCatalogue &catalogue)
{
    // Lowercased first, so that "charset=UTF-8" passes as well; a header without the field fails.
    std::string header(catalogue.header());
    std::transform(header.begin(), header.end(), header.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return header.find("charset=utf-8") != std::string::npos;
}

std::vector<Language> readLanguages()
{
    // Must come first, because japanese() returns the front of this list.
    std::vector<Language> all{Language(kJapaneseCode)};
    for (const EmbeddedCatalogue &embedded : embeddedCatalogues()) {
        std::optional<MessageCatalogue> catalogue = MessageCatalogue::read(embedded.bytes);
        if (catalogue && isUtf8(*catalogue))
            all.emplace_back(embedded.code, std::move(catalogue));
    }
    return all;
}

// The cast is needed because std::tolower is undefined for a negative char.
char folded(char c) { return c == '-' ? '_' : char(std::tolower(static_cast<unsigned char>(c))); }

bool sameCode(std::string_view a, std::string_view b)
{
    // With both ends given, the lengths must match too: "pt-BR" equals "PT_br", but "en" does not
    // equal "en_US".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return folded(x) == folded(y); });
}

// "pt_BR.UTF-8@euro" names the language pt_BR.
std::string_view withoutCharset(std::string_view name) { return name.substr(0, name.find_first_of(".@")); }

} // namespace

Language::Language(std::string_view code, std::optional<MessageCatalogue> catalogue)
    : languageCode(code), catalogue(std::move(catalogue))
{
}

std::string_view Language::name() const { return say(kOwnName); }

std::string_view Language::say(Words words) const
{
    if (!words.japanese)
        return {};
    const std::string_view japanese = words.japanese;
    // The empty text is the catalogue's own description, never a translation.
    if (catalogue && !japanese.empty()) {
        if (const std::optional<std::string_view> translation =
                catalogue->find(words.place ? words.place : "", japanese))
            return *translation;
    }
    return japanese;
}

std::string Language::say(Words words, std::string_view value) const
{
    std::string text(say(words));
    // Replaces the first placeholder only and does not search value, so a "%s" inside it stays; a
    // text without one comes back unchanged.
    if (const std::size_t at = text.find(kPlaceholder); at != std::string::npos)
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

std::span<const Language> languages()
{
    static const std::vector<Language> all = readLanguages();
    return all;
}

const Language &japanese() { return languages().front(); }

const Language *languageOf(std::string_view code)
{
    const std::span<const Language> all = languages();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Language &l) { return sameCode(l.code(), code); });
    return found == all.end() ? nullptr : &*found;
}

const Language &preferredLanguage(const std::vector<std::string> &preferences)
{
    // Each preference is tried whole, then cut at its first "-" or "_", before the next one. With
    // only "ja" and "en" there, {"fr-FR", "en-GB"} misses on "fr-FR", "fr" and "en-GB", then
    // matches "en".
    for (const std::string &preference : preferences) {
        const std::string_view name = withoutCharset(preference);
        if (name == "C" || name == "POSIX")
            break;
        if (const Language *language = languageOf(name))
            return *language;
        if (const Language *language = languageOf(name.substr(0, name.find_first_of("-_"))))
            return *language;
    }
    return japanese();
}

std::string languageCodes()
{
    std::string codes;
    for (const Language &language : languages()) {
        if (!codes.empty())
            codes += ", ";
        codes += language.code();
    }
    return codes;
}

} // namespace story
