#pragma once

#include "story/message_catalogue.h"
#include "story/words.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The languages the game can be played in. Japanese is the game's own: its
// words are the story's as they stand. Every other language is a translation
// in po/<code>.po, compiled into the program; a text that a translation lacks
// stays in Japanese.
//
// A front-end chooses one and gives it to story::Game, which then answers in
// it; for the words a front-end shows itself (story/texts.h), it asks
// Game::say() or Language::say(). Game::changeLanguage() switches during a
// game and says the screen anew.
//
//     const story::Language &language = story::preferredLanguage({"en-US", "en"});
//     story::Game game(language);
//     for (const story::Language &each : story::languages())
//         menu.add(each.code(), each.name());
namespace story {

class Language {
public:
    // The code its translation is named by: "ja", "en", "pt_BR".
    std::string_view code() const { return languageCode; }
    // Its name in itself, for a menu of languages: "日本語", "English".
    std::string_view name() const;
    // The text in this language.
    std::string_view say(Words words) const;
    // The text with its one "%s" replaced by value.
    std::string say(Words words, std::string_view value) const;

    // A language whose translations are catalogue's; Japanese without one.
    explicit Language(std::string_view code, std::optional<MessageCatalogue> catalogue = std::nullopt);

private:
    std::string_view languageCode;
    std::optional<MessageCatalogue> catalogue;
};

// Japanese first, then every language with a catalogue, as po/LINGUAS lists them.
std::span<const Language> languages();
const Language &japanese();

// The language of a code such as "en" or "pt-BR", in either case and with "-"
// or "_"; nothing for a language the game has not.
const Language *languageOf(std::string_view code);

// The first of the preferred languages, best first, that the game has, taken
// as the desktop and the browser name them ("en-US", "de", "pt_BR.UTF-8"): a
// region the game has not falls back to its language ("en-GB" plays "en").
// Japanese when none is there, and from an entry "C" or "POSIX" on, which
// stand for the system's untranslated own words.
const Language &preferredLanguage(const std::vector<std::string> &preferences);

// The codes of every language, joined by ", ": "ja, en".
std::string languageCodes();

} // namespace story
