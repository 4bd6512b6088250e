/*
 * Walks breadth-first through the states a game can reach and hands the answer of each action
 * tried to a callback. Start over and the loads from the title fill a queue; each state taken from
 * it is then tried with the inputs open there. A state is queued only if its key is new, which is
 * what ends the walk. textsOf stands apart and flattens one answer into a list of strings.
 */
#include "every_answer.h"

#include "story/progress_format.h"

#include <queue>
#include <unordered_set>

namespace {

// What decides the next answers; the rest of the screen follows from it.
std::uint64_t keyOf(const story::Game &game)
{
    // Seven values of eight bits fill 56 bits and the two flags bring the key to 58, so nothing is
    // shifted out of the 64. States that differ only in something left out here count as one.
    const story::GameState &state = game.state();
    std::uint64_t key = 0;
    for (const std::uint8_t value : {state.Scene, state.KaqMoved, state.GotSword, state.GotFlute, state.FluteBlown,
                                     state.WaitClick, state.CreditStep})
        key = key << 8 | value;
    return key << 2 | std::uint64_t(game.shown().creditsRunning) << 1 | std::uint64_t(game.inProgress());
}

} // namespace

void forEveryAnswer(const story::Language &language, const std::function<void(const story::Answer &)> &look)
{
    std::queue<story::Game> pending;
    std::unordered_set<std::uint64_t> seen;
    const auto take = [&](story::Game game, const std::function<story::Answer(story::Game &)> &action) {
        // Reported before the key is checked: another action may lead to a known state with an
        // answer not yet seen.
        look(action(game));
        if (seen.insert(keyOf(game)).second)
            pending.push(std::move(game));
    };

    story::Game title(language);
    look(title.start());
    take(title, [](story::Game &game) { return game.startOver(); });
    const std::uint8_t flagValues[] = {0, 1, 2};
    // An int, since an eight-bit counter would wrap from 255 to 0 and never end the loop. With 81
    // combinations of flags this makes 256 × 81 = 20736 loads.
    for (int scene = 0; scene <= 255; ++scene) {
        for (const std::uint8_t kaq : flagValues)
            for (const std::uint8_t sword : flagValues)
                for (const std::uint8_t flute : flagValues)
                    for (const std::uint8_t blown : flagValues) {
                        const story::Progress progress{std::uint8_t(scene), kaq, sword, flute, blown};
                        const story::SaveRead read = story::SaveRead::of(story::encodeProgress(progress));
                        take(title, [&](story::Game &game) { return game.load(read); });
                    }
    }

    // Every input in every state reached, each that reads a save with the
    // three kinds of file that change what it does.
    const story::SaveRead files[] = {story::SaveRead::missing(), story::SaveRead::unreadable(),
                                     story::SaveRead::of(story::encodeProgress({}))};
    take(title, [](story::Game &game) { return game.load(story::SaveRead::missing()); });
    take(title, [](story::Game &game) { return game.load(story::SaveRead::unreadable()); });
    while (!pending.empty()) {
        // Moved out before pop destroys the front, and const so that every input starts from the
        // same state: take changes a copy.
        const story::Game game = std::move(pending.front());
        pending.pop();
        for (const story::Input input : story::everyInput()) {
            if (!game.canTake(input))
                continue;
            for (const story::SaveRead &file : files) {
                take(game, [&](story::Game &g) { return g.take(input, [&] { return file; }); });
                // Without a save to read, the file makes no difference, so the first one is
                // enough.
                if (!story::readsSave(input))
                    break;
            }
        }
    }

    story::Answer failedSave;
    failedSave.message = title.saveFailed("/home/player/.local/share/morketta/sp.quenz");
    look(failedSave);
}

std::vector<std::string> textsOf(const story::Answer &answer, const story::Language &language)
{
    std::vector<std::string> texts;
    for (const story::ButtonUpdate &button : answer.update.buttons) {
        // A caption may be absent, or present but empty; neither gives a text.
        if (button.caption && !button.caption->empty())
            texts.push_back(*button.caption);
    }
    if (answer.update.text)
        texts.push_back(*answer.update.text);
    if (answer.message)
        texts.push_back(*answer.message);
    if (answer.information)
        texts.insert(texts.end(), answer.information->begin(), answer.information->end());
    if (answer.history) {
        for (const story::Lines &text : *answer.history)
            texts.insert(texts.end(), text.begin(), text.end());
    }
    if (answer.confirmation)
        texts.push_back(*answer.confirmation);
    if (answer.notice) {
        texts.push_back(answer.notice->description);
        texts.push_back(answer.notice->text);
        texts.insert(texts.end(), answer.notice->choices.begin(), answer.notice->choices.end());
        texts.push_back(story::spokenForm(*answer.notice, language));
    }
    return texts;
}
