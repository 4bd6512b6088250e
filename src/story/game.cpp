#include "story/game.h"

#include "story/pictures.h"
#include "story/progress_format.h"
#include "story/story.h"
#include "story/story_rules.h"
#include "story/texts.h"

namespace story {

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
    return answer;
}

Answer Game::close() { return save(); }

Answer Game::exit()
{
    ended = true;
    return {};
}

Answer Game::verb(Button button) { return shows(verbClick(current, button)); }

Answer Game::continueClick() { return shows(story::continueClick(current)); }

Answer Game::creditsTick() { return shows(story::creditsTick(current)); }

Answer Game::showScene() { return shows(ShowScene(current)); }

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
    if (update.text)
        screen.text = *update.text;
    if (update.timer != TimerChange::Kept)
        screen.creditsRunning = update.timer == TimerChange::Start;

    Answer answer;
    if (update.text) {
        Notice notice{.text = *update.text, .choices = choices()};
        if (screen.picture != lastNoticedPicture)
            notice.description = pictureDescription(screen.picture);
        lastNoticedPicture = screen.picture;
        if (!notice.description.empty() || !notice.text.empty())
            answer.notice = std::move(notice);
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
    // A line break is read as a pause; the screen reader speaks it as a blank.
    std::string spoken = notice.text;
    for (char &c : spoken) {
        if (c == '\r')
            c = ' ';
    }
    if (notice.description.empty())
        return spoken;
    return notice.description + "。" + spoken;
}

} // namespace story
