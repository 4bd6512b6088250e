/*
 * Turns the player's inputs into Answers, which tell a front-end what to show, say or save. take()
 * drops what canTake() refuses and dispatches the rest; story steps go through run(), which
 * applies them to the live state, remembers how to repeat them in another language, and hands
 * their ScreenUpdate to shows(). shows() merges it into the screen model, which canTake(),
 * choices(), copy() and repeat() read back. Save bytes leave inside an Answer and come in through
 * the SaveReader.
 */
#include "story/game.h"

#include "story/pictures.h"
#include "story/progress_format.h"
#include "story/scene_table.h"
#include "story/story.h"
#include "story/story_rules.h"
#include "story/texts.h"

#include <algorithm>

namespace story {
namespace {

// A long play keeps its last texts; nobody reads further back than this.
constexpr std::size_t kTextsKept = 200;
constexpr std::string_view kWaitMark = "▼";

// A waiting text as the history lists it: without the mark and the blank before it.
std::string withoutWaitMark(std::string_view text)
{
    if (text.ends_with(kWaitMark)) {
        // The mark is three bytes in UTF-8, so its whole size goes, then at most one blank: "Well
        // ▼" becomes "Well", and the mark alone becomes an empty text.
        text.remove_suffix(kWaitMark.size());
        if (text.ends_with(' '))
            text.remove_suffix(1);
    }
    return std::string(text);
}

constexpr Words kDescriptionEnd = words("screen reader: between a picture's description and the text", "。");

// A save the game can go on from, at the start of the conversation that its
// scene belongs to, as Save would have written it. A scene the story has not
// is refused as a damaged file is: there would be nothing to show.
std::optional<Progress> resumable(const SaveRead &read)
{
    if (read.found != SaveRead::Found::Bytes)
        return std::nullopt;
    std::optional<Progress> progress = decodeProgress(read.bytes);
    if (!progress || !findScene(progress->Scene))
        return std::nullopt;
    // Applied on reading as well as in save(): an edited file can name a scene in the middle of a
    // conversation.
    progress->Scene = CheckpointScene(progress->Scene);
    return progress;
}

// A box of lines for the player, without a warning.
Answer informing(Lines lines)
{
    Answer answer;
    answer.information = std::move(lines);
    return answer;
}

std::string joined(const Lines &lines, std::string_view between)
{
    // The separator stands only between lines: "a" and "b" with a blank give "a b", one line stays
    // as it is, and no lines give an empty string.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        (text += i == 0 ? std::string_view() : between) += lines[i];
    return text;
}

} // namespace

Game::Game(const Language &language) : words(&language)
{
    // The first captions are wrapped as a step too, though it ignores the state, so that
    // changeLanguage() can say them again before any story step has replaced them.
    const Step created = [](GameState &, const Language &in) {
        ScreenUpdate update;
        for (std::size_t i = 0; i < kButtonCount; ++i)
            update.buttons[i].caption = std::string(in.say(texts::kCreatedCaptions[i]));
        return update;
    };
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        captionSources[i] = {current, created};
        screen.buttons[i].caption = say(texts::kCreatedCaptions[i]);
    }
}

Lines Game::versionBox() const { return linesOf(std::string(say(texts::kVersionTitle)) += texts::kVersionLines); }

Lines Game::keyList() const
{
    Lines list{std::string(say(texts::kKeysTitle))};
    for (const KeyLine &line : keyLines()) {
        // A line is dropped only when each of its keys leads to an input that is left out. all_of
        // is true for an empty list, so the first test keeps lines that have no bindings.
        const bool leftOutAll = !line.bindings.empty()
                                && std::all_of(line.bindings.begin(), line.bindings.end(), [&](const KeyBinding &key) {
                                       return std::find(leftOut.begin(), leftOut.end(), key.input) != leftOut.end();
                                   });
        if (!leftOutAll)
            list.emplace_back(say(line.line));
    }
    return list;
}

Answer Game::start()
{
    current.PicExt = kPictureExtension;
    Answer answer;
    showFrame(answer, Frame::Title);
    answer.titlePicture = std::string(kTitlePicture);
    answer.update.timer = TimerChange::Stop;
    screen.creditsRunning = false;
    // After showFrame(), since repeat() describes what the screen model holds.
    answer.notice = repeat().notice;
    return answer;
}

Answer Game::take(Input input, const SaveReader &file)
{
    if (!canTake(input))
        return {};
    // Called only by the inputs that need the save, so the others never cost a read. A front-end
    // that gives no reader is treated as having no save.
    const auto read = [&] { return file ? file() : SaveRead::missing(); };
    if (const std::optional<Button> button = buttonOf(input))
        return verb(*button);
    switch (input) {
    case Input::Command1:
    case Input::Command2:
    case Input::Command3:
    case Input::Command4:
        break; // pressed above
    case Input::ReadOn:
        // One input for two situations, the same two that canTake() lets through: on the title it
        // acts as a click there, elsewhere it continues a waiting text.
        return onTitle() ? titleClick(read()) : continueClick();
    case Input::TitleClick:
        return titleClick(read());
    case Input::Save:
        return save();
    case Input::Load:
        return load(read());
    case Input::StartOver:
        return startOver();
    case Input::Exit:
        return exit();
    case Input::Close:
        return close();
    case Input::Repeat:
        return repeat();
    case Input::History: {
        Answer answer;
        answer.history = history();
        return answer;
    }
    case Input::KeyList:
        return informing(keyList());
    case Input::Voice:
        return switchVoice();
    case Input::Copy:
        return copy();
    case Input::Version:
        return informing(versionBox());
    case Input::CreditsTick:
        return creditsTick();
    case Input::Export:
        return exportSave(read());
    case Input::Import:
        return importSave(read());
    }
    return {};
}

bool Game::canTake(Input input) const
{
    // Once the game has ended nothing is taken any more, not even a repeat or the history.
    if (ended || std::find(leftOut.begin(), leftOut.end(), input) != leftOut.end())
        return false;
    // On the title no button counts as pressed, whatever its enabled flag in the screen model
    // says.
    if (const std::optional<Button> button = buttonOf(input))
        return !onTitle() && screen.buttons[indexOf(*button)].enabled;
    switch (input) {
    case Input::Command1:
    case Input::Command2:
    case Input::Command3:
    case Input::Command4:
        break; // answered above
    case Input::ReadOn:
        return onTitle() || textWaits();
    case Input::TitleClick:
        return onTitle();
    case Input::Save:
    case Input::Close:
        return started;
    case Input::Copy:
        return !screen.text.empty();
    case Input::CreditsTick:
        return screen.creditsRunning;
    case Input::Load:
    case Input::StartOver:
    case Input::Exit:
    case Input::Repeat:
    case Input::History:
    case Input::KeyList:
    case Input::Voice:
    case Input::Version:
    case Input::Export:
    case Input::Import:
        return true;
    }
    return false;
}

Answer Game::startOver()
{
    Answer answer = run([](GameState &state, const Language &in) { return story::startOver(state, in); });
    started = true;
    showFrame(answer, Frame::Game);
    // Encoded after run(), so that the bytes hold the state the step leaves. They go out at once,
    // without waiting for the player to save.
    if (!ended)
        answer.save = encodeProgress(current);
    return answer;
}

Answer Game::load(const SaveRead &read)
{
    if (const std::optional<Progress> progress = resumable(read)) {
        started = true;
        // The progress is captured by value: run() keeps the step as a source of captions and
        // text, and changeLanguage() runs it again long after this call has returned.
        Answer answer = run([progress = *progress](GameState &state, const Language &in) {
            return enterGame(state, progress, in);
        });
        showFrame(answer, Frame::Game);
        return answer;
    }
    // Anything else that failed counts as unreadable: a read error, bytes that do not decode, or a
    // scene the story lacks.
    const bool missing = read.found == SaveRead::Found::Nothing;
    if (started) {
        // The game on screen goes on as it was: only the player is told.
        Answer answer;
        answer.message = std::string(say(missing ? texts::kNoSave : texts::kUnreadableSave));
        return answer;
    }
    // The state is not changed and started stays false, so canTake() goes on refusing Save and
    // Close: a screen that only tells of a bad save cannot be written over that save.
    Answer answer = run([missing](GameState &, const Language &in) {
        return messageScreen(in.say(missing ? texts::kNoSaveScreen : texts::kUnreadableSaveScreen));
    });
    showFrame(answer, Frame::Game);
    return answer;
}

Answer Game::save()
{
    // An Answer without save bytes leaves the file alone. So a close() that follows exit(), or
    // comes before any game has begun, writes nothing.
    if (!started || ended)
        return {};
    // The live scene keeps its number: only the file holds the checkpoint.
    Progress progress = current;
    progress.Scene = CheckpointScene(current.Scene);
    Answer answer;
    answer.save = encodeProgress(progress);
    answer.confirmation = std::string(say(texts::kSaved));
    return answer;
}

Answer Game::close()
{
    // The window goes: nobody is left to be told.
    Answer answer = save();
    answer.confirmation.reset();
    return answer;
}

Answer Game::exit()
{
    // The Answer carries no save, and from here on save() and close() give none either.
    ended = true;
    Answer answer;
    answer.ends = true;
    return answer;
}

Answer Game::verb(Button button)
{
    return run([button](GameState &state, const Language &in) { return verbClick(state, button, in); });
}

Answer Game::continueClick()
{
    return run([](GameState &state, const Language &in) { return story::continueClick(state, in); });
}

Answer Game::creditsTick()
{
    return run([](GameState &state, const Language &in) { return story::creditsTick(state, in); });
}

Answer Game::showScene()
{
    return run([](GameState &state, const Language &in) { return ShowScene(state, in); });
}

Answer Game::changeLanguage(const Language &language)
{
    words = &language;
    // Each caption and the text as the step that put it up says it now.
    const auto again = [&](const Source &source) {
        // A step changes the state it is given, so it runs on a copy: the live game does not
        // advance, and the stored state can serve the next change of language.
        GameState before = source.before;
        return source.step(before, language);
    };
    ScreenUpdate update;
    // The buttons are replayed one by one because their captions may stem from different steps; of
    // each replay only that button's caption is used.
    for (std::size_t i = 0; i < kButtonCount; ++i)
        update.buttons[i].caption = again(captionSources[i]).buttons[i].caption;
    if (textSource)
        update.text = again(*textSource).text;
    // The picture is described again, in the new words.
    lastNoticedPicture.clear();
    // Through shows() and not run(), so that the sources remain the original steps. Picture and
    // enabled flags are absent from the update and stay as they are; a text that is not empty
    // joins the history again in the new language.
    Answer answer = shows(update);
    if (onTitle())
        answer.titlePicture = std::string(kTitlePicture);
    return answer;
}

Answer Game::run(const Step &step)
{
    // Copied before the step, which changes current in place: a replay must begin from the state
    // the step began from.
    const GameState before = current;
    ScreenUpdate update = step(current, *words);
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        // A button the step does not name keeps its older source, since that step's words are
        // still on it.
        if (update.buttons[i].caption)
            captionSources[i] = {before, step};
    }
    if (update.text)
        textSource = Source{before, step};
    return shows(std::move(update));
}

Answer Game::copy() const
{
    if (screen.text.empty())
        return {};
    Answer answer;
    answer.copy = joined(linesOf(screen.text), "\n");
    answer.confirmation = std::string(say(texts::kCopied));
    return answer;
}

Answer Game::repeat() const
{
    // Built from the screen model and not from the last notice, so the picture is described even
    // when it has not changed, and lastNoticedPicture stays untouched.
    Answer answer;
    if (onTitle()) {
        answer.notice = Notice{.description = std::string(pictureDescription(kTitlePicture, *words)),
                               .text = std::string(say(texts::kTitleLine))};
    } else {
        answer.notice = Notice{.description = std::string(pictureDescription(screen.picture, *words)),
                               .text = screen.text,
                               .choices = choices()};
    }
    return answer;
}

std::vector<Lines> Game::history() const
{
    // An empty history still gives one entry, a sentence that says so.
    if (shownTexts.empty())
        return {Lines{std::string(say(texts::kHistoryEmpty))}};
    std::vector<Lines> texts;
    for (const std::string &text : shownTexts)
        texts.push_back(linesOf(text));
    return texts;
}

Answer Game::switchVoice()
{
    voiceOn = !voiceOn;
    Answer answer;
    answer.voice = voiceOn;
    answer.confirmation = std::string(say(voiceOn ? texts::kVoiceOn : texts::kVoiceOff));
    return answer;
}

Answer Game::voiceMissing()
{
    // Set to off, not flipped, so that the next switchVoice() turns the voice on again.
    voiceOn = false;
    Answer answer;
    answer.message = std::string(say(texts::kNoVoice));
    return answer;
}

// An empty where means that there is no folder to save in; a sentence about that then takes the
// place of the path.
std::string Game::saveFailed(std::string_view where) const
{
    // Naming the file lets the player see which folder refused it.
    return (std::string(say(texts::kSaveFailed)) += '\n') += where.empty() ? say(texts::kNoUserFolder) : where;
}

std::vector<std::string> Game::choices() const
{
    std::vector<std::string> usable;
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (canPress(Button(i)) && !screen.buttons[i].caption.empty())
            usable.push_back(screen.buttons[i].caption);
    }
    return usable;
}

Answer Game::shows(ScreenUpdate update)
{
    // An absent field means no change, so a step names only what it alters and the model keeps the
    // rest.
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (update.buttons[i].caption)
            screen.buttons[i].caption = *update.buttons[i].caption;
        if (update.buttons[i].enabled)
            screen.buttons[i].enabled = *update.buttons[i].enabled;
    }
    if (update.picture)
        screen.picture = *update.picture;
    if (update.text) {
        screen.text = *update.text;
        // An empty text clears the screen but leaves no entry in the history. At most one entry is
        // added per call, so dropping one below is enough to hold the limit.
        if (!update.text->empty())
            shownTexts.push_back(withoutWaitMark(*update.text));
        if (shownTexts.size() > kTextsKept)
            shownTexts.pop_front();
    }
    // Start gives true and Stop false. canTake() looks at this flag, so a tick that arrives after
    // the stop is refused.
    if (update.timer != TimerChange::Kept)
        screen.creditsRunning = update.timer == TimerChange::Start;

    Answer answer;
    if (update.text) {
        // The choices are read only now that the model has taken the update, so they carry the new
        // captions and enabled flags.
        Notice notice{.text = *update.text, .choices = choices()};
        if (screen.picture != lastNoticedPicture)
            notice.description = pictureDescription(screen.picture, *words);
        // Noted only along with a text: a picture that changes without one is described with the
        // next text.
        lastNoticedPicture = screen.picture;
        if (!notice.description.empty() || !notice.text.empty())
            answer.notice = std::move(notice);
    }
    // Moved last, because the notice above still reads the update's text.
    answer.update = std::move(update);
    return answer;
}

void Game::showFrame(Answer &answer, Frame frame)
{
    // Answer and model are set together, so that later checks agree with what the front-end was
    // told to show.
    answer.frame = frame;
    screen.frame = frame;
}

std::string spokenForm(const Notice &notice, const Language &language)
{
    // The parts come in a fixed order: description and its end sign, text, choices. Picture "A",
    // text "B" and buttons "C" and "D" give A, end sign, B, blank, lead, C, separator, D.
    std::string spoken;
    if (!notice.description.empty())
        (spoken = notice.description) += language.say(kDescriptionEnd);
    // A line break is read as a pause; the screen reader speaks it as a blank.
    std::string text = joined(linesOf(notice.text), " ");
    // A speech engine reads the mark as a symbol, or not at all: the cue is
    // said in words, joined to the text as the language joins them.
    if (const std::string waiting = withoutWaitMark(text); waiting.size() != text.size())
        text = language.say(texts::kTextThenWaitCue, waiting);
    spoken += text;
    for (std::size_t i = 0; i < notice.choices.size(); ++i) {
        // The lead is said once, before the first choice, and its blank is left out when nothing
        // precedes it. Without choices neither is spoken.
        if (i == 0)
            (spoken += spoken.empty() ? "" : " ") += language.say(texts::kChoicesLead);
        else
            spoken += language.say(texts::kChoiceSeparator);
        spoken += notice.choices[i];
    }
    return spoken;
}

std::string spokenFocus(std::string_view caption, const Language &language)
{
    return std::string(language.say(texts::kFocusedLead)) += caption;
}

} // namespace story
