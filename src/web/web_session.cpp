#include "story/game.h"
#include "story/language.h"
#include "story/pictures.h"
#include "story/progress_format.h"
#include "story/texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

// The game session as the browser page sees it. The page gives every input
// by its name (story/inputs.h) to take(), and takes the plain object it
// answers in the order of story::Answer: titlePicture, save (bytes to keep),
// message, then information (a box of lines), history (texts of lines), the
// whole screen as shown() has it, frame included, timer, notice (for the live
// region), download (bytes to hand the player), copy, voice, confirmation,
// and ends. Bytes cross as Uint8Array, texts as UTF-8 strings, lines as
// arrays of them, languages as their codes.

namespace {

using emscripten::val;

val bytesOf(const std::string &bytes)
{
    // A view into the module's memory would go stale; the page gets its own copy.
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    return val(emscripten::typed_memory_view(bytes.size(), data)).call<val>("slice");
}

// A Uint8Array from the page, or null where nothing is stored.
story::SaveRead saveReadOf(const val &bytes)
{
    if (bytes.isNull() || bytes.isUndefined())
        return story::SaveRead::missing();
    return story::SaveRead::of(bytes.as<std::string>());
}

const char *timerName(story::TimerChange change)
{
    switch (change) {
    case story::TimerChange::Start:
        return "start";
    case story::TimerChange::Stop:
        return "stop";
    case story::TimerChange::Kept:
        break;
    }
    return "kept";
}

val stringsOf(const std::vector<std::string> &strings)
{
    val out = val::array();
    for (const std::string &text : strings)
        out.call<void>("push", text);
    return out;
}

val objectOf(const story::Answer &answer, const story::Language &language)
{
    val out = val::object();
    if (answer.frame)
        out.set("frame", std::string(*answer.frame == story::Frame::Game ? "game" : "title"));
    if (answer.titlePicture)
        out.set("titlePicture", *answer.titlePicture);
    if (answer.save)
        out.set("save", bytesOf(*answer.save));
    if (answer.message)
        out.set("message", *answer.message);
    if (answer.information)
        out.set("information", stringsOf(*answer.information));
    if (answer.history) {
        val texts = val::array();
        for (const story::Lines &text : *answer.history)
            texts.call<void>("push", stringsOf(text));
        out.set("history", texts);
    }
    out.set("timer", std::string(timerName(answer.update.timer)));
    if (answer.notice)
        out.set("notice", story::spokenForm(*answer.notice, language));
    if (answer.download)
        out.set("download", bytesOf(*answer.download));
    if (answer.copy)
        out.set("copy", *answer.copy);
    if (answer.voice)
        out.set("voice", *answer.voice);
    if (answer.confirmation)
        out.set("confirmation", *answer.confirmation);
    out.set("ends", answer.ends);
    return out;
}

// The language of a code, Japanese for one the game has not.
const story::Language &languageCalled(const std::string &code)
{
    const story::Language *language = story::languageOf(code);
    return language ? *language : story::japanese();
}

class WebSession {
public:
    // In the game's own language, or in the one a code names.
    WebSession() = default;
    explicit WebSession(const std::string &language) : game(languageCalled(language)) {}

    val start() { return said(game.start()); }
    // An input by its name; file is the stored save, or for Import the
    // picked file's bytes, as a Uint8Array, or null where there is none.
    val take(const std::string &input, const val &file)
    {
        const std::optional<story::Input> named = story::inputNamed(input);
        if (!named)
            return said({});
        return said(game.take(*named, [&] { return saveReadOf(file); }));
    }
    bool canTake(const std::string &input) const
    {
        const std::optional<story::Input> named = story::inputNamed(input);
        return named && game.canTake(*named);
    }
    // An input the page has no way to give, by its name.
    void leaveOut(const std::string &input)
    {
        if (const std::optional<story::Input> named = story::inputNamed(input))
            game.leaveOut(*named);
    }
    val saveRefused() { return said(game.saveRefused()); }
    val voiceMissing() { return said(game.voiceMissing()); }
    val changeLanguage(const std::string &language) { return said(game.changeLanguage(languageCalled(language))); }
    std::string language() const { return std::string(game.language().code()); }

    bool onTitle() const { return game.onTitle(); }

    // The whole screen as it stands.
    val shown() const
    {
        const story::Shown &screen = game.shown();
        val out = val::object();
        out.set("frame", std::string(screen.frame == story::Frame::Game ? "game" : "title"));
        val buttons = val::array();
        for (std::size_t i = 0; i < story::kButtonCount; ++i) {
            val cell = val::object();
            cell.set("caption", screen.buttons[i].caption);
            cell.set("enabled", screen.buttons[i].enabled);
            cell.set("pressable", game.canPress(story::Button(i)));
            buttons.call<void>("push", cell);
        }
        out.set("buttons", buttons);
        out.set("picture", screen.picture);
        out.set("text", stringsOf(story::linesOf(screen.text)));
        out.set("creditsRunning", screen.creditsRunning);
        return out;
    }

    // Every word the page shows besides the screen's.
    val words() const
    {
        namespace t = story::texts;
        val out = val::object();
        const std::pair<const char *, story::Words> words[] = {
            {"title", t::kGameTitle},       {"fileMenu", t::kFileMenu},     {"saveItem", t::kSaveItem},
            {"loadItem", t::kLoadItem},     {"startOverItem", t::kStartOverItem},
            {"exportItem", t::kExportItem}, {"importItem", t::kImportItem}, {"helpMenu", t::kHelpMenu},
            {"readmeItem", t::kReadmeItem}, {"versionItem", t::kVersionItem}, {"ok", t::kOkButton},
            {"historyTitle", t::kHistoryTitle}, {"close", t::kClose},
            {"readmePage", t::kReadmePage}, {"openElsewhere", t::kOpenElsewhere}, {"playHere", t::kPlayHere},
        };
        for (const auto &[name, text] : words)
            out.set(name, std::string(game.say(text)));
        return out;
    }

    // What a screen reader is told when the focused button takes caption.
    std::string spokenFocus(const std::string &caption) const { return story::spokenFocus(caption, game.language()); }

    // The input a key gives, by its name in the keys' list ("1", "R", "F1",
    // "Ctrl+S", "Space", "Enter"); null for a key of no input.
    val inputOfKey(const std::string &key) const
    {
        const std::optional<story::Input> input = story::inputOfKey(key);
        return input ? val(std::string(story::nameOf(*input))) : val::null();
    }

    std::string pictureDescription(const std::string &name) const
    {
        return std::string(story::pictureDescription(name, game.language()));
    }
    // Where a picture is looked for, the first that is there shown: the
    // build puts each picture, as its SVG drawing, in the page's folder "pictures".
    val pictureFiles(const std::string &name) const
    {
        std::vector<std::string> urls;
        for (const std::string &file : story::pictureFiles(name, game.language()))
            urls.push_back("pictures/" + file + ".svg");
        return stringsOf(urls);
    }

private:
    val said(const story::Answer &answer) const { return objectOf(answer, game.language()); }

    story::Game game;
};

// Every language, as code and its name in itself, for a menu of languages.
val languages()
{
    val all = val::array();
    for (const story::Language &language : story::languages()) {
        val entry = val::object();
        entry.set("code", std::string(language.code()));
        entry.set("name", std::string(language.name()));
        all.call<void>("push", entry);
    }
    return all;
}

// The code of the first of the preferred languages, best first, that the game has.
std::string preferredLanguage(const val &preferences)
{
    return std::string(story::preferredLanguage(emscripten::vecFromJSArray<std::string>(preferences)).code());
}

val pictureNames()
{
    val names = val::array();
    for (const story::Picture &picture : story::kPictures)
        names.call<void>("push", std::string(picture.name));
    return names;
}

} // namespace

EMSCRIPTEN_BINDINGS(morketta)
{
    using emscripten::class_;
    class_<WebSession>("Session")
        .constructor<>()
        .constructor<std::string>()
        .function("start", &WebSession::start)
        .function("take", &WebSession::take)
        .function("canTake", &WebSession::canTake)
        .function("leaveOut", &WebSession::leaveOut)
        .function("saveRefused", &WebSession::saveRefused)
        .function("voiceMissing", &WebSession::voiceMissing)
        .function("inputOfKey", &WebSession::inputOfKey)
        .function("spokenFocus", &WebSession::spokenFocus)
        .function("changeLanguage", &WebSession::changeLanguage)
        .function("language", &WebSession::language)
        .function("pictureDescription", &WebSession::pictureDescription)
        .function("pictureFiles", &WebSession::pictureFiles)
        .function("onTitle", &WebSession::onTitle)
        .function("shown", &WebSession::shown)
        .function("words", &WebSession::words);
    emscripten::function("languages", &languages);
    emscripten::function("preferredLanguage", &preferredLanguage);
    emscripten::function("pictureNames", &pictureNames);
    emscripten::constant("creditsIntervalMs", story::kCreditsIntervalMs);
    // A file is read no further than this: one byte past the largest save,
    // so that the session sees it is too long without it being read whole.
    emscripten::constant("mostSaveBytesRead", static_cast<int>(story::kMostProgressBytes + 1));
    emscripten::constant("saveFileName", std::string(story::kProgressFileName));
}
