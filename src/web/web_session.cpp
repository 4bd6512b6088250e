#include "story/game.h"
#include "story/language.h"
#include "story/pictures.h"
#include "story/progress_format.h"
#include "story/texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

// The game session as the browser page sees it. Every operation answers with
// a plain object that the page takes in this order: titlePicture, save (bytes
// to keep), download (bytes to hand the player), message (a box), then the
// whole screen as shown() has it, frame included, timer, and notice (for the
// live region). Bytes cross as Uint8Array, texts as UTF-8 strings, languages
// as their codes.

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

val objectOf(const story::Answer &answer, const story::Language &language)
{
    val out = val::object();
    if (answer.titlePicture)
        out.set("titlePicture", *answer.titlePicture);
    if (answer.save)
        out.set("save", bytesOf(*answer.save));
    if (answer.download)
        out.set("download", bytesOf(*answer.download));
    if (answer.message)
        out.set("message", *answer.message);
    out.set("timer", std::string(timerName(answer.update.timer)));
    if (answer.notice)
        out.set("notice", story::spokenForm(*answer.notice, language));
    return out;
}

// The language of a code, Japanese for one the game has not.
const story::Language &languageCalled(const std::string &code)
{
    const story::Language *language = story::languageOf(code);
    return language ? *language : story::japanese();
}

val stringsOf(const std::vector<std::string> &strings)
{
    val out = val::array();
    for (const std::string &text : strings)
        out.call<void>("push", text);
    return out;
}

class WebSession {
public:
    // In the game's own language, or in the one a code names.
    WebSession() = default;
    explicit WebSession(const std::string &language) : game(languageCalled(language)) {}

    val start() { return said(game.start()); }
    val startOver() { return said(game.startOver()); }
    val load(const val &stored) { return said(game.load(saveReadOf(stored))); }
    val titleClick(const val &stored) { return said(game.titleClick(saveReadOf(stored))); }
    val save() { return said(game.save()); }
    val close() { return said(game.close()); }
    val verb(int index)
    {
        if (index < 0 || index >= int(story::kButtonCount))
            return said({});
        return said(game.verb(static_cast<story::Button>(index)));
    }
    val continueClick() { return said(game.continueClick()); }
    val creditsTick() { return said(game.creditsTick()); }
    val exportSave(const val &stored) const { return said(game.exportSave(saveReadOf(stored))); }
    val importSave(const val &picked) { return said(game.importSave(saveReadOf(picked))); }
    val saveRefused() { return said(game.saveRefused()); }
    val changeLanguage(const std::string &language) { return said(game.changeLanguage(languageCalled(language))); }
    std::string language() const { return std::string(game.language().code()); }

    bool onTitle() const { return game.onTitle(); }
    bool textWaits() const { return game.textWaits(); }

    // The whole screen as it stands.
    val shown() const
    {
        const story::Shown &screen = game.shown();
        val out = val::object();
        out.set("frame", std::string(screen.frame == story::Frame::Game ? "game" : "title"));
        val buttons = val::array();
        for (const story::ButtonShown &button : screen.buttons) {
            val cell = val::object();
            cell.set("caption", button.caption);
            cell.set("enabled", button.enabled);
            buttons.call<void>("push", cell);
        }
        out.set("buttons", buttons);
        out.set("picture", screen.picture);
        out.set("text", screen.text);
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
            {"readmePage", t::kReadmePage}, {"openElsewhere", t::kOpenElsewhere}, {"playHere", t::kPlayHere},
        };
        for (const auto &[name, text] : words)
            out.set(name, std::string(game.say(text)));
        out.set("version", game.versionBox());
        return out;
    }

    std::string pictureDescription(const std::string &name) const
    {
        return std::string(story::pictureDescription(name, game.language()));
    }
    // Where a picture is looked for, without the extension, the first that is there shown.
    val pictureFiles(const std::string &name) const { return stringsOf(story::pictureFiles(name, game.language())); }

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
        .function("startOver", &WebSession::startOver)
        .function("load", &WebSession::load)
        .function("titleClick", &WebSession::titleClick)
        .function("save", &WebSession::save)
        .function("close", &WebSession::close)
        .function("verb", &WebSession::verb)
        .function("continueClick", &WebSession::continueClick)
        .function("creditsTick", &WebSession::creditsTick)
        .function("exportSave", &WebSession::exportSave)
        .function("importSave", &WebSession::importSave)
        .function("saveRefused", &WebSession::saveRefused)
        .function("changeLanguage", &WebSession::changeLanguage)
        .function("language", &WebSession::language)
        .function("pictureDescription", &WebSession::pictureDescription)
        .function("pictureFiles", &WebSession::pictureFiles)
        .function("onTitle", &WebSession::onTitle)
        .function("textWaits", &WebSession::textWaits)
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
