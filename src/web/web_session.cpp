#include "story/game.h"
#include "story/pictures.h"
#include "story/progress_format.h"
#include "story/texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

// The game session as the browser page sees it. Every operation answers with
// a plain object that the page takes in this order: titlePicture, save (bytes
// to keep), download (bytes to hand the player), message (a box), then the
// whole screen as shown() has it, frame included, timer, and notice (for the
// live region). Bytes cross as Uint8Array, texts as UTF-8 strings.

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

val objectOf(const story::Answer &answer)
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
        out.set("notice", story::spokenForm(*answer.notice));
    return out;
}

class WebSession {
public:
    val start() { return objectOf(game.start()); }
    val startOver() { return objectOf(game.startOver()); }
    val load(const val &stored) { return objectOf(game.load(saveReadOf(stored))); }
    val titleClick(const val &stored) { return objectOf(game.titleClick(saveReadOf(stored))); }
    val save() { return objectOf(game.save()); }
    val close() { return objectOf(game.close()); }
    val verb(int index)
    {
        if (index < 0 || index >= int(story::kButtonCount))
            return objectOf({});
        return objectOf(game.verb(static_cast<story::Button>(index)));
    }
    val continueClick() { return objectOf(game.continueClick()); }
    val creditsTick() { return objectOf(game.creditsTick()); }
    val exportSave(const val &stored) const { return objectOf(game.exportSave(saveReadOf(stored))); }
    val importSave(const val &picked) { return objectOf(game.importSave(saveReadOf(picked))); }
    val saveRefused() { return objectOf(game.saveRefused()); }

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
        const std::pair<const char *, std::string_view> words[] = {
            {"title", t::kGameTitle},       {"fileMenu", t::kFileMenu},     {"saveItem", t::kSaveItem},
            {"loadItem", t::kLoadItem},     {"startOverItem", t::kStartOverItem},
            {"exportItem", t::kExportItem}, {"importItem", t::kImportItem}, {"helpMenu", t::kHelpMenu},
            {"readmeItem", t::kReadmeItem}, {"versionItem", t::kVersionItem}, {"version", t::kVersion},
            {"ok", t::kOkButton},
        };
        for (const auto &[name, text] : words)
            out.set(name, std::string(text));
        return out;
    }

private:
    story::Game game;
};

std::string pictureDescription(const std::string &name) { return std::string(story::pictureDescription(name)); }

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
        .function("onTitle", &WebSession::onTitle)
        .function("textWaits", &WebSession::textWaits)
        .function("shown", &WebSession::shown)
        .function("words", &WebSession::words);
    emscripten::function("pictureDescription", &pictureDescription);
    emscripten::function("pictureNames", &pictureNames);
    emscripten::constant("creditsIntervalMs", story::kCreditsIntervalMs);
    // A file is read no further than this: one byte past the largest save,
    // so that the session sees it is too long without it being read whole.
    emscripten::constant("mostSaveBytesRead", static_cast<int>(story::kMostProgressBytes + 1));
    emscripten::constant("saveFileName", std::string(story::kProgressFileName));
}
