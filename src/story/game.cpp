/*
 * Runs one session of the story and tells a front-end what to show, say or save, each time as an
 * Answer. Story steps go through run(), which remembers the state before the step and passes its
 * update to shows(); that merges it into the kept screen and builds the notice. The remembered
 * state and step let changeLanguage() say the present captions and text again in other words.
 * Saves are only encoded here: the caller writes the bytes.
 */
#include "story/game.h"

#include "story/pictures.h"
#include "story/progress_format.h"
#include "story/story.h"
#include "story/story_rules.h"
#include "story/texts.h"

namespace story {
namespace {

// A long play keeps its last texts; nobody reads further back than this.
constexpr std::size_t kTextsKept = 200;
constexpr std::string_view kWaitMark = "▼";

void replaceAll(std::string &text, std::string_view what, std::string_view with)
{
    // The search goes on behind the inserted words, so a replacement that holds the searched text
    // cannot loop for ever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A waiting text as the history lists it: without the mark and the blank before it.
std::string withoutWaitMark(std::string_view text)
{
    // "abc ▼" becomes "abc". Without the mark at the very end the text stays whole, a closing
    // blank included.
    if (text.ends_with(kWaitMark)) {
        text.remove_suffix(kWaitMark.size());
        if (text.ends_with(' '))
            text.remove_suffix(1);
    }
    return std::string(text);
}

constexpr Words kDescriptionEnd = words("screen reader: between a picture's description and the text", "。");

} // namespace

Game::Game(const Language &language) : words(&language)
{
    // The first captions are wrapped as a step too, so that changeLanguage() can replay them
    // before the story has named a button.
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

std::string Game::versionBox() const { return std::string(say(texts::kVersionTitle)) += texts::kVersionLines; }

std::string Game::keyList() const
{
    std::string list;
    for (const Words line : texts::kKeys)
        (list += list.empty() ? "" : "\r") += say(line);
    return list;
}

Answer Game::start()
{
    current.PicExt = ".vorn";
    Answer answer;
    showFrame(answer, Frame::Title);
    answer.titlePicture = std::string(kTitlePicture);
    // This answer does not pass through shows(), so the timer change and the kept flag are set
    // together by hand.
    answer.update.timer = TimerChange::Stop;
    screen.creditsRunning = false;
    answer.notice = Notice{.description = std::string(pictureDescription(kTitlePicture, *words)),
                           .text = std::string(say(texts::kTitleLine))};
    // Kept by hand as well, so that repeat() can give the title again.
    lastNotice = answer.notice;
    return answer;
}

Answer Game::startOver()
{
    Answer answer = run([](GameState &state, const Language &in) { return story::startOver(state, in); });
    started = true;
    showFrame(answer, Frame::Game);
    // The fresh state is encoded as it stands, without the checkpoint that save() puts in.
    answer.save = encodeProgress(current);
    return answer;
}

Answer Game::load(const SaveRead &read)
{
    if (read.found == SaveRead::Found::Bytes) {
        if (const std::optional<Progress> progress = decodeProgress(read.bytes)) {
            // Set only once the bytes have decoded: a refused file must not make save() believe
            // that a game is under way.
            started = true;
            Answer answer = run([progress = *progress](GameState &state, const Language &in) {
                return enterGame(state, progress, in);
            });
            showFrame(answer, Frame::Game);
            return answer;
        }
    }
    // Bytes that failed to decode arrive here too and count as unreadable, not as missing.
    const bool missing = read.found == SaveRead::Found::Nothing;
    if (started) {
        // The game on screen goes on as it was: only the player is told.
        Answer answer;
        answer.message = std::string(say(missing ? texts::kNoSave : texts::kUnreadableSave));
        return answer;
    }
    Answer answer = run([missing](GameState &, const Language &in) {
        return messageScreen(in.say(missing ? texts::kNoSaveScreen : texts::kUnreadableSaveScreen));
    });
    showFrame(answer, Frame::Game);
    return answer;
}

Answer Game::save()
{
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
    // From here on save() and close() give no bytes; starting over or loading does not clear this.
    ended = true;
    return {};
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
    // Set before the call of shows(), which describes the picture in these words.
    words = &language;
    // Each caption and the text as the step that put it up says it now.
    const auto again = [&](const Source &source) {
        // Replayed on a copy: a step may change the state it is given, while the source must serve
        // the next change of language and the running game must not move.
        GameState before = source.before;
        return source.step(before, language);
    };
    ScreenUpdate update;
    // Only the caption is taken from a replay. Its picture, enabled flags and timer stay out,
    // since later steps may have changed them.
    for (std::size_t i = 0; i < kButtonCount; ++i)
        update.buttons[i].caption = again(captionSources[i]).buttons[i].caption;
    if (textSource)
        update.text = again(*textSource).text;
    // The picture is described again, in the new words.
    lastNoticedPicture.clear();
    return shows(update);
}

Answer Game::run(const Step &step)
{
    // Taken before the step runs. A credits tick at CreditStep 3 leaves 4 behind, and a replay
    // from there would say the next slide's text.
    const GameState before = current;
    ScreenUpdate update = step(current, *words);
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        // Buttons the step did not name keep their older source, so each may point to a different
        // step.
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
    answer.copy = screen.text;
    answer.confirmation = std::string(say(texts::kCopied));
    return answer;
}

Answer Game::repeat() const
{
    // The notice is given as it was built; its choices are not read from the screen again.
    Answer answer;
    answer.notice = lastNotice;
    return answer;
}

std::vector<std::string> Game::history() const
{
    if (shownTexts.empty())
        return {std::string(say(texts::kHistoryEmpty))};
    return {shownTexts.begin(), shownTexts.end()};
}

std::string Game::saveFailed(std::string_view where) const
{
    // Naming the file lets the player see which folder refused it.
    return (std::string(say(texts::kSaveFailed)) += '\n') += where.empty() ? say(texts::kNoUserFolder) : where;
}

bool Game::canPress(Button button) const
{
    // An enabled button without a caption cannot be pressed and is not listed by choices().
    const ButtonShown &shown = screen.buttons[indexOf(button)];
    return shown.enabled && !shown.caption.empty();
}

std::vector<std::string> Game::choices() const
{
    std::vector<std::string> usable;
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (canPress(Button(i)))
            usable.push_back(screen.buttons[i].caption);
    }
    return usable;
}

Answer Game::shows(ScreenUpdate update)
{
    // What the update leaves unset keeps its present value. The buttons are merged before the
    // notice is built, because choices() reads them from the screen.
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
        if (!update.text->empty())
            shownTexts.push_back(withoutWaitMark(*update.text));
        // A call adds at most one text, so dropping one is enough: the 201st pushes out the first.
        if (shownTexts.size() > kTextsKept)
            shownTexts.pop_front();
    }
    if (update.timer != TimerChange::Kept)
        screen.creditsRunning = update.timer == TimerChange::Start;

    Answer answer;
    if (update.text) {
        Notice notice{.text = *update.text, .choices = choices()};
        // A picture is described only when it differs from the one at the last text.
        if (screen.picture != lastNoticedPicture)
            notice.description = pictureDescription(screen.picture, *words);
        // Noted only along with a text, so a picture that changes without one is described when
        // the next text comes.
        lastNoticedPicture = screen.picture;
        // Choices alone make no notice, and repeat() then still has the one before.
        if (!notice.description.empty() || !notice.text.empty()) {
            answer.notice = std::move(notice);
            lastNotice = answer.notice;
        }
    }
    // Moved last, as the notice above still reads the text from it.
    answer.update = std::move(update);
    return answer;
}

void Game::showFrame(Answer &answer, Frame frame)
{
    answer.frame = frame;
    screen.frame = frame;
}

std::string spokenForm(const Notice &notice, const Language &language)
{
    std::string spoken;
    if (!notice.description.empty())
        (spoken = notice.description) += language.say(kDescriptionEnd);
    std::string text = notice.text;
    // A line break is read as a pause; the screen reader speaks it as a blank.
    replaceAll(text, "\r", " ");
    // A speech engine reads the mark as a symbol, or not at all.
    replaceAll(text, kWaitMark, language.say(texts::kWaitCue));
    spoken += text;
    // Choices A and B add a blank, the lead, A, the separator and B; the blank is left out when
    // nothing was spoken before.
    for (std::size_t i = 0; i < notice.choices.size(); ++i) {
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
