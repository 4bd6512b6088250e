#include "story/game.h"

#include "story/pictures.h"
#include "story/progress_format.h"
#include "story/story.h"
#include "story/story_rules.h"
#include "story/texts.h"

namespace story {
namespace {

constexpr Words kDescriptionEnd = words("screen reader: between a picture's description and the text", "。");

} // namespace

Game::Game(const Language &language) : words(&language)
{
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
    Answer answer = run([](GameState &state, const Language &in) { return story::startOver(state, in); });
    started = true;
    showFrame(answer, Frame::Game);
    answer.save = encodeProgress(current);
    return answer;
}

Answer Game::load(const SaveRead &read)
{
    if (read.found == SaveRead::Found::Bytes) {
        if (const std::optional<Progress> progress = decodeProgress(read.bytes)) {
            started = true;
            Answer answer = run([progress = *progress](GameState &state, const Language &in) {
                return enterGame(state, progress, in);
            });
            showFrame(answer, Frame::Game);
            return answer;
        }
    }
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
    return answer;
}

Answer Game::close() { return save(); }

Answer Game::exit()
{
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
    words = &language;
    // Each caption and the text as the step that put it up says it now.
    const auto again = [&](const Source &source) {
        GameState before = source.before;
        return source.step(before, language);
    };
    ScreenUpdate update;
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
    const GameState before = current;
    ScreenUpdate update = step(current, *words);
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (update.buttons[i].caption)
            captionSources[i] = {before, step};
    }
    if (update.text)
        textSource = Source{before, step};
    return shows(std::move(update));
}

std::string Game::saveFailed(std::string_view where) const
{
    // Naming the file lets the player see which folder refused it.
    return (std::string(say(texts::kSaveFailed)) += '\n') += where.empty() ? say(texts::kNoUserFolder) : where;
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
            notice.description = pictureDescription(screen.picture, *words);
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

std::string spokenForm(const Notice &notice, const Language &language)
{
    // A line break is read as a pause; the screen reader speaks it as a blank.
    std::string spoken = notice.text;
    for (char &c : spoken) {
        if (c == '\r')
            c = ' ';
    }
    if (notice.description.empty())
        return spoken;
    return (notice.description + std::string(language.say(kDescriptionEnd))) += spoken;
}

} // namespace story
