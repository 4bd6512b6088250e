/*
 * Applies clicks and new or loaded games to the GameState and answers with the screen changes that
 * follow. Steps that lead to another scene set Scene and then call ShowScene, which presents the
 * row and applies its effects; other verbs go through actInPlace. WaitClick links the steps: a
 * text with a follow-up sets it to 1, and continueClick acts only while it is 1.
 */
#include "story/story.h"

#include "story/scene_table.h"
#include "story/verb_table.h"

namespace story {
namespace {

ScreenUpdate actInPlace(GameState &state, const ActionRow &action, const Language &language)
{
    ScreenUpdate update;
    update.text = joinLines(action.line1, action.line2, language);
    if (action.picture)
        update.picture = action.picture;
    for (ButtonUpdate &button : update.buttons) {
        if (action.next)
            button.enabled = false;
        if (action.blanksCaptions)
            button.caption = std::string();
    }
    if (action.disablesCommand3)
        update.buttons[indexOf(Button::Command3)].enabled = false;
    if (action.raises)
        state.*action.raises = 1;
    // The action's next is not stored in the state, so the coming click finds its target again
    // from Scene alone, through nextAfterClick.
    if (action.waitsAt)
        state.Scene = *action.waitsAt;
    if (action.next)
        state.WaitClick = 1;
    return update;
}

// Where a click on the waiting text leads: the scene or the verb that put the
// text up names it.
std::optional<std::uint8_t> nextAfterClick(std::uint8_t scene)
{
    // Finding a row is not enough: at 21 the game-over row is found, but it has no next, so
    // nextAfterWaiting is still asked for the flute offer that waits at the same number.
    if (const SceneRow *row = findScene(scene); row && row->next)
        return row->next;
    return nextAfterWaiting(scene);
}

} // namespace

ScreenUpdate ShowScene(GameState &state, const Language &language)
{
    const SceneRow *row = findScene(state.Scene);
    if (!row)
        return {};
    ScreenUpdate update = screenOf(*row, state, language);
    if (row->next)
        state.WaitClick = 1;
    if (row->raises)
        state.*row->raises = 1;
    if (row->staysAt)
        state.Scene = *row->staysAt;
    if (row->startsCredits) {
        state.CreditStep = 0;
        update.timer = TimerChange::Start;
    }
    return update;
}

ScreenUpdate ShowGameOver(const Language &language) { return screenOf(*findScene(scenes::kGameOver), {}, language); }

ScreenUpdate messageScreen(std::string_view text)
{
    // The game-over screen's look: no picture to speak of, no verbs.
    ScreenUpdate update = ShowGameOver(japanese());
    update.text = std::string(text);
    return update;
}

ScreenUpdate continueClick(GameState &state, const Language &language)
{
    if (state.WaitClick != 1)
        return {};
    const std::optional<std::uint8_t> next = nextAfterClick(state.Scene);
    if (!next)
        return {};
    state.Scene = *next;
    // Cleared before ShowScene, which sets it but never clears it: from scene 41 to 42 it drops to
    // 0 and becomes 1 again. Cleared afterwards, the text of 42 could not be clicked on.
    state.WaitClick = 0;
    return ShowScene(state, language);
}

ScreenUpdate verbClick(GameState &state, Button button, const Language &language)
{
    // The branch is chosen once; what it changes leads into no other branch.
    if (const TravelRow *travel = findTravel(button, state)) {
        state.Scene = travel->to;
        return ShowScene(state, language);
    }
    if (const ActionRow *action = findAction(button, state))
        return actInPlace(state, *action, language);
    return {};
}

ScreenUpdate startOver(GameState &state, const Language &language) { return enterGame(state, Progress{}, language); }

ScreenUpdate enterGame(GameState &state, const Progress &progress, const Language &language)
{
    static_cast<Progress &>(state) = progress;
    state.WaitClick = 0;
    state.CreditStep = 0;
    ScreenUpdate update = ShowScene(state, language);
    // Start is left alone, so a progress at kCredits begins its own roll; otherwise a timer still
    // running from the game before is stopped.
    if (update.timer == TimerChange::Kept)
        update.timer = TimerChange::Stop;
    return update;
}

} // namespace story
