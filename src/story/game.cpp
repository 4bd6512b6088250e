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
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A waiting text as the history lists it: without the mark and the blank before it.
std::string withoutWaitMark(std::string_view text)
{
    if (text.ends_with(kWaitMark)) {
        text.remove_suffix(kWaitMark.size());
        if (text.ends_with(' '))
            text.remove_suffix(1);
    }
    return std::string(text);
}

} // namespace

Game::Game()
{
    for (std::size_t i = 0; i < kButtonCount; ++i)
        screen.buttons[i].caption = texts::kCreatedCaptions[i];
}

Answer Game::start()
{
    current.PicExt = ".vorn";
    Answer answer;
    showFrame(answer, Frame::Title);
    answer.titlePicture = std::string(kTitlePicture);
    answer.update.timer = TimerChange::Stop;
    screen.creditsRunning = false;
    answer.notice = Notice{.description = std::string(pictureDescription(kTitlePicture)),
                           .text = std::string(texts::kTitleLine)};
    lastNotice = answer.notice;
    return answer;
}

Answer Game::startOver()
{
    const ScreenUpdate opening = story::startOver(current);
    started = true;
    Answer answer = shows(opening);
    showFrame(answer, Frame::Game);
    answer.save = encodeProgress(current);
    return answer;
}

Answer Game::load(const SaveRead &read)
{
    if (read.found == SaveRead::Found::Bytes) {
        if (const std::optional<Progress> progress = decodeProgress(read.bytes)) {
            started = true;
            Answer answer = shows(enterGame(current, *progress));
            showFrame(answer, Frame::Game);
            return answer;
        }
    }
    const bool missing = read.found == SaveRead::Found::Nothing;
    if (started) {
        // The game on screen goes on as it was: only the player is told.
        Answer answer;
        answer.message = std::string(missing ? texts::kNoSave : texts::kUnreadableSave);
        return answer;
    }
    Answer answer = shows(messageScreen(missing ? texts::kNoSaveScreen : texts::kUnreadableSaveScreen));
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
    answer.confirmation = std::string(texts::kSaved);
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
    ended = true;
    return {};
}

Answer Game::verb(Button button) { return shows(verbClick(current, button)); }

Answer Game::continueClick() { return shows(story::continueClick(current)); }

Answer Game::creditsTick() { return shows(story::creditsTick(current)); }

Answer Game::showScene() { return shows(ShowScene(current)); }

Answer Game::copy() const
{
    if (screen.text.empty())
        return {};
    Answer answer;
    answer.copy = screen.text;
    answer.confirmation = std::string(texts::kCopied);
    return answer;
}

Answer Game::repeat() const
{
    Answer answer;
    answer.notice = lastNotice;
    return answer;
}

std::vector<std::string> Game::history() const
{
    if (shownTexts.empty())
        return {std::string(texts::kHistoryEmpty)};
    return {shownTexts.begin(), shownTexts.end()};
}

std::string Game::saveFailed(std::string_view where) const
{
    // Naming the file lets the player see which folder refused it.
    return (std::string(texts::kSaveFailed) += '\n') += where.empty() ? texts::kNoUserFolder : where;
}

std::vector<std::string> Game::choices() const
{
    std::vector<std::string> usable;
    for (const ButtonShown &button : screen.buttons) {
        if (button.enabled && !button.caption.empty())
            usable.push_back(button.caption);
    }
    return usable;
}

Answer Game::shows(ScreenUpdate update)
{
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
        if (shownTexts.size() > kTextsKept)
            shownTexts.pop_front();
    }
    if (update.timer != TimerChange::Kept)
        screen.creditsRunning = update.timer == TimerChange::Start;

    Answer answer;
    if (update.text) {
        Notice notice{.text = *update.text, .choices = choices()};
        if (screen.picture != lastNoticedPicture)
            notice.description = pictureDescription(screen.picture);
        lastNoticedPicture = screen.picture;
        if (!notice.description.empty() || !notice.text.empty()) {
            answer.notice = std::move(notice);
            lastNotice = answer.notice;
        }
    }
    answer.update = std::move(update);
    return answer;
}

void Game::showFrame(Answer &answer, Frame frame)
{
    answer.frame = frame;
    screen.frame = frame;
}

std::string spokenForm(const Notice &notice)
{
    std::string spoken;
    if (!notice.description.empty())
        (spoken = notice.description) += "。";
    std::string text = notice.text;
    // A line break is read as a pause; the screen reader speaks it as a blank.
    replaceAll(text, "\r", " ");
    // A speech engine reads the mark as a symbol, or not at all.
    replaceAll(text, kWaitMark, texts::kWaitCue);
    spoken += text;
    for (std::size_t i = 0; i < notice.choices.size(); ++i) {
        if (i == 0)
            (spoken += spoken.empty() ? "" : " ") += texts::kChoicesLead;
        else
            spoken += texts::kChoiceSeparator;
        spoken += notice.choices[i];
    }
    return spoken;
}

std::string spokenFocus(std::string_view caption) { return std::string(texts::kFocusedLead) += caption; }

} // namespace story
