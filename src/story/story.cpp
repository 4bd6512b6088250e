/*
 * Carries out the steps of the story on a GameState and returns what each one changes on screen. A
 * verb click either travels, which sets Scene and goes through ShowScene, or acts in place without
 * presenting a scene. Text that waits sets WaitClick, and continueClick uses that up to reach the
 * next scene number. Loading and starting over both go through enterGame.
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
        if (action.waits)
            button.enabled = false;
        if (action.blanksCaptions)
            button.caption = std::string();
    }
    // This follows the loop so that Command3 can be disabled even when the action does not wait
    // and the other buttons keep their state.
    if (action.disablesCommand3)
        update.buttons[indexOf(Button::Command3)].enabled = false;
    if (action.raises)
        state.*action.raises = 1;
    // The scene is set without being shown: the action's own text stays up, and the next
    // continueClick counts on from this number.
    if (action.waitsAt)
        state.Scene = *action.waitsAt;
    if (action.waits)
        state.WaitClick = 1;
    return update;
}

} // namespace

ScreenUpdate ShowScene(GameState &state, const Language &language)
{
    const std::uint8_t scene = state.Scene;
    if (scene == kGameOverScene)
        return ShowGameOver(language);
    const SceneRow *row = findScene(scene);
    if (!row)
        return {};
    ScreenUpdate update = screenOf(*row, state, language);
    if (row->waits)
        state.WaitClick = 1;
    switch (scene) {
    case 12: // KaQ weeps and the game stays at his place without presenting it again.
        state.KaqMoved = 1;
        state.Scene = 10;
        break;
    case 22: // Kanbar gives the flute, likewise.
        state.GotFlute = 1;
        state.Scene = 20;
        break;
    case 47:
        state.CreditStep = 0;
        update.timer = TimerChange::Start;
        break;
    default:
        break;
    }
    return update;
}

ScreenUpdate ShowGameOver(const Language &language) { return messageScreen(language.say(kGameOverText)); }

ScreenUpdate messageScreen(std::string_view text)
{
    // The row has no text, so the language passed here does not affect the message, which is put
    // in afterwards as given.
    ScreenUpdate update = screenOf(SceneRow{.buttons = kAllBlank, .picture = "noth"}, {}, japanese());
    update.text = std::string(text);
    return update;
}

ScreenUpdate continueClick(GameState &state, const Language &language)
{
    if (state.WaitClick != 1)
        return {};
    // From scene 11 this leads to 12, where ShowScene sets KaqMoved and puts Scene back to 10.
    ++state.Scene;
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
    // The cast assigns only the Progress part of the state, so WaitClick and CreditStep have to be
    // reset separately, and before ShowScene, which may set them anew.
    static_cast<Progress &>(state) = progress;
    state.WaitClick = 0;
    state.CreditStep = 0;
    ScreenUpdate update = ShowScene(state, language);
    // Scene 47 answers Start, which must stand; for other scenes Kept becomes Stop.
    if (update.timer == TimerChange::Kept)
        update.timer = TimerChange::Stop;
    return update;
}

} // namespace story
