/*
 * Gives tests a reference play through the story in two forms: a fixed list of steps with the
 * progress, picture, buttons and text expected after each, and a chooser that picks the next
 * action from the state alone. playOn() feeds an action to a session, and startedGame() and
 * gameAt() prepare one. The list suits a play from the start, while the chooser can also pick up
 * from a state reached by other choices.
 */
#include "road.h"

#include "golden_texts.h"

#include <QTest>

std::optional<story::Button> buttonOf(Action action)
{
    switch (action) {
    case Action::Text:
        return std::nullopt;
    case Action::Command1:
        return story::Button::Command1;
    case Action::Command2:
        return story::Button::Command2;
    case Action::Command3:
        return story::Button::Command3;
    case Action::Command4:
        return story::Button::Command4;
    }
    return std::nullopt;
}

story::Answer playOn(story::Game &game, Action action)
{
    const std::optional<story::Button> button = buttonOf(action);
    return button ? game.verb(*button) : game.continueClick();
}

story::Game startedGame()
{
    story::Game game;
    game.start();
    game.startOver();
    return game;
}

story::Game gameAt(const GameState &state)
{
    // The session is started first and its state replaced afterwards. showScene() must come last,
    // or the screen would still show what startOver() put there.
    story::Game game = startedGame();
    game.state() = state;
    game.showScene();
    return game;
}

const std::vector<RoadStep> &shortestRoad()
{
    using enum Action;
    using namespace golden;
    // The five numbers are Scene, KaqMoved, GotSword, GotFlute and FluteBlown as they stand after
    // the action. In the fifth step Command2 leaves them at {10, 0, 0, 0, 0}: just the text and
    // the buttons change, and the next Text moves on to scene 11.
    static const std::vector<RoadStep> road{
        {Text, {1, 0, 0, 0, 0}, "ikiru", "----", kOpening2},
        {Text, {2, 0, 0, 0, 0}, "home", "+--+", kHouse},
        {Command4, {9, 0, 0, 0, 0}, "map", "++++", kMap},
        {Command2, {10, 0, 0, 0, 0}, "kq", "++-+", kKaq},
        {Command2, {10, 0, 0, 0, 0}, "kq", "----", kAskKaq},
        {Text, {11, 0, 0, 0, 0}, "kqn", "----", kKaqSpeech},
        {Text, {10, 1, 0, 0, 0}, "kqn", "++-+", kKaqTears},
        {Command4, {9, 1, 0, 0, 0}, "map", "++++", kMap},
        {Command4, {30, 1, 0, 0, 0}, "nac", "++++", kNaccho},
        {Command3, {30, 1, 1, 0, 0}, "nacn", "++-+", kWinSword},
        {Command4, {9, 1, 1, 0, 0}, "map", "++++", kMap},
        {Command3, {20, 1, 1, 0, 0}, "kam", "++++", kKanbar},
        {Command3, {21, 1, 1, 0, 0}, "kam", "----", kHandOver},
        {Text, {20, 1, 1, 1, 0}, "kam", "++++", kFluteGiven},
        {Command4, {9, 1, 1, 1, 0}, "map", "++++", kMap},
        {Command1, {2, 1, 1, 1, 0}, "home", "++-+", kHouse},
        {Command2, {39, 1, 1, 1, 1}, "home", "----", kFluteBlown},
        {Text, {40, 1, 1, 1, 1}, "sen", "++-+", kHermit},
        {Command2, {40, 1, 1, 1, 1}, "sen", "----", kAskHermit},
        {Text, {41, 1, 1, 1, 1}, "sen", "----", kHermitTalk[0]},
        {Text, {42, 1, 1, 1, 1}, "sen", "----", kHermitTalk[1]},
        {Text, {43, 1, 1, 1, 1}, "sen", "----", kHermitTalk[2]},
        {Text, {44, 1, 1, 1, 1}, "sen", "----", kHermitTalk[3]},
        {Text, {45, 1, 1, 1, 1}, "sen", "----", kHermitTalk[4]},
        {Text, {46, 1, 1, 1, 1}, "home", "----", kHermitLeaves},
        {Text, {47, 1, 1, 1, 1}, "home", "----", kHermitLeaves},
    };
    return road;
}

std::optional<Action> nextOnTheRoad(const GameState &state)
{
    using enum Action;
    // Comes before the scenes because a waiting click overrides them: in scene 10 with KaqMoved 0
    // the answer is Command2, but once that has been clicked and the text waits, it is Text.
    if (state.WaitClick == 1 || state.Scene <= 1)
        return Text;
    switch (state.Scene) {
    case 2:
        return state.GotFlute == 1 && state.KaqMoved == 1 ? Command2 : Command4;
    case 9:
        // On the map the first thing still missing decides. With KaqMoved 1, GotSword 1 and
        // GotFlute 0 the result is Command3, which leads to scene 20; with nothing missing,
        // Command1 leads home.
        return state.KaqMoved == 0   ? Command2
               : state.GotSword == 0 ? Command4
               : state.GotFlute == 0 ? Command3
                                     : Command1;
    case 10:
        return state.KaqMoved == 0 ? Command2 : Command4;
    case 20:
        return state.GotSword == 1 && state.GotFlute == 0 ? Command3 : Command4;
    case 30:
        return state.GotSword == 0 ? Command3 : Command4;
    case 40:
        return Command2;
    default:
        return std::nullopt;
    }
}

GameState at(const Progress &progress, std::uint8_t waitClick)
{
    return GameState{progress, waitClick, 0, ".vorn"};
}

char *toString(const Progress &progress)
{
    return QTest::toString(QStringLiteral("scene %1 kaq %2 sword %3 flute %4 blown %5")
                               .arg(progress.Scene)
                               .arg(progress.KaqMoved)
                               .arg(progress.GotSword)
                               .arg(progress.GotFlute)
                               .arg(progress.FluteBlown));
}

char *toString(const GameState &state)
{
    // The cast picks the Progress overload; without it this function would call itself without
    // end.
    const QByteArray progress(toString(static_cast<const Progress &>(state)));
    return QTest::toString(QStringLiteral("%1 wait %2 credit step %3")
                               .arg(QString::fromLatin1(progress))
                               .arg(state.WaitClick)
                               .arg(state.CreditStep));
}
