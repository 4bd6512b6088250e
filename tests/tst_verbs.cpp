// The verb buttons and the credits as the story answers them, without a window.
#include "golden_texts.h"
#include "road.h"
#include "screen.h"
#include "story/story.h"

#include <QTest>

using namespace golden;
using story::Button;

namespace {

// Gives the same state as it is while the story waits for a click on the text. The parameter is a
// copy, so the shared constants of the table stay as they are.
GameState waiting(GameState state)
{
    state.WaitClick = 1;
    return state;
}

// Changes the scene alone, so an expected state built with it also says that the flags were kept.
GameState withScene(GameState state, std::uint8_t scene)
{
    state.Scene = scene;
    return state;
}

// Plays the actions in order on one game, each starting from what the last one left behind.
void play(story::Game &game, std::initializer_list<Action> actions)
{
    for (const Action action : actions)
        playOn(game, action);
}

} // namespace

// The first tests go through story::Game, which keeps state and screen together. The handler and
// credits tests call the story's functions on a bare GameState and look at the returned update.
class VerbsTest : public QObject {
    Q_OBJECT

private slots:
    void verbCells_data();
    void verbCells();
    void handlersDoNothing_data();
    void handlersDoNothing();
    void ordersTheStoryAllows();
    void creditsRoll();
};

// Each row holds a state, the number of the button from 1 to 4, the state after the click and the
// whole screen then shown.
void VerbsTest::verbCells_data()
{
    QTest::addColumn<GameState>("before");
    QTest::addColumn<int>("button");
    QTest::addColumn<GameState>("after");
    QTest::addColumn<Screen>("shown");

    // Flags that are not named keep their defaults. Those that are named have to follow the order
    // of their declaration, as C++ demands of designated initialisers.
    const GameState house = at({.Scene = 2});
    const GameState houseReady = at({.Scene = 2, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1});
    const GameState kaq = at({.Scene = 10});
    const GameState kaqMoved = at({.Scene = 10, .KaqMoved = 1});
    const GameState kaqMovedTwo = at({.Scene = 10, .KaqMoved = 2});
    const GameState kanbar = at({.Scene = 20, .KaqMoved = 1});
    const GameState kanbarSword = at({.Scene = 20, .KaqMoved = 1, .GotSword = 1});
    const GameState kanbarTraded = at({.Scene = 20, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1});
    const GameState naccho = at({.Scene = 30});
    const GameState nacchoGave = at({.Scene = 30, .GotSword = 1});
    const GameState hermit = at({.Scene = 40, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1});
    const QStringList houseCaptions{kLook, "", "", kGo};
    const QStringList placeCaptions{kLook, kAsk, "", kGo};
    const QStringList fightCaptions{kLook, kAsk, kFight, kGo};
    // The third button offers the sword only in scene 20 while GotSword is 1 and GotFlute is 0. In
    // the other states there it stays the fight.
    const QStringList tradeCaptions{kLook, kAsk, kGiveSword, kGo};
    const QStringList mapCaptions{kBabon, kKeis, kChiyo, kPake};
    // The string of signs has one character a button, "+" for enabled and "-" for disabled. The
    // last value says that the credits are not running.
    const auto shows = [](const QStringList &captions, const char *enabled, const char *picture, const QString &text) {
        return Screen{captions, QString::fromLatin1(enabled), QString::fromLatin1(picture), text, false};
    };

    QTest::newRow("look-house") << house << 1 << house << shows(houseCaptions, "+--+", "home", kLookHouse);
    QTest::newRow("look-kaq") << kaq << 1 << kaq << shows(placeCaptions, "++-+", "kq", kLookKaq);
    QTest::newRow("look-kaq-moved") << kaqMoved << 1 << kaqMoved << shows(placeCaptions, "++-+", "kqn", kLookKaqMoved);
    // KaqMoved set to 2 has to give the same picture and text as 1, so the story must not compare
    // it with 1 alone.
    QTest::newRow("look-kaq-moved-two") << kaqMovedTwo << 1 << kaqMovedTwo
                                        << shows(placeCaptions, "++-+", "kqn", kLookKaqMoved);
    QTest::newRow("look-kanbar") << kanbar << 1 << kanbar << shows(fightCaptions, "++++", "kam", kLookKanbar);
    QTest::newRow("look-naccho") << naccho << 1 << naccho << shows(fightCaptions, "++++", "nac", kLookNaccho);
    QTest::newRow("look-hermit") << hermit << 1 << hermit << shows(placeCaptions, "++-+", "sen", kLookHermit);
    // The scene number moves on to 39 at once, while picture and captions stay those of the house
    // until the text is clicked.
    QTest::newRow("blow-flute") << houseReady << 2 << waiting(at({.Scene = 39, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}))
                                << shows({kLook, kBlowFlute, "", kGo}, "----", "home", kFluteBlown);
    // Where the story waits for a click on the text, all four buttons are disabled. Asking again
    // after KaqMoved is set does not wait, so the buttons stay usable.
    QTest::newRow("ask-kaq") << kaq << 2 << waiting(kaq) << shows(placeCaptions, "----", "kq", kAskKaq);
    QTest::newRow("ask-kaq-moved") << kaqMoved << 2 << kaqMoved << shows(placeCaptions, "++-+", "kqn", kAskKaqMoved);
    QTest::newRow("ask-kaq-moved-two") << kaqMovedTwo << 2 << kaqMovedTwo
                                       << shows(placeCaptions, "++-+", "kqn", kAskKaqMoved);
    QTest::newRow("ask-kanbar") << kanbarSword << 2 << waiting(kanbarSword)
                                << shows(tradeCaptions, "----", "kamk", kAskKanbar);
    QTest::newRow("ask-naccho") << naccho << 2 << naccho << shows(fightCaptions, "++++", "nac", kAskNaccho);
    QTest::newRow("ask-naccho-unarmed") << nacchoGave << 2 << nacchoGave
                                        << shows(fightCaptions, "++-+", "nacn", kAskNaccho);
    QTest::newRow("ask-hermit") << hermit << 2 << waiting(hermit) << shows({"", "", "", ""}, "----", "sen", kAskHermit);
    // Only the scene changes here, from 20 to 21. GotFlute is still 0 in this step and is set
    // later, after the click on the text.
    QTest::newRow("hand-over-sword") << kanbarSword << 3 << waiting(withScene(kanbarSword, 21))
                                     << shows(tradeCaptions, "----", "kam", kHandOver);
    QTest::newRow("fight-kanbar-unarmed") << kanbar << 3 << waiting(kanbar)
                                          << shows(fightCaptions, "----", "kamk", kFightKanbar);
    QTest::newRow("fight-kanbar-traded") << kanbarTraded << 3 << waiting(kanbarTraded)
                                         << shows(fightCaptions, "----", "kamk", kFightKanbar);
    // Unlike KaqMoved, GotSword has to be exactly 1 for the trade: 2 leads to the fight, like 0.
    QTest::newRow("fight-kanbar-sword-two") << at({.Scene = 20, .KaqMoved = 1, .GotSword = 2}) << 3 << waiting(at({.Scene = 20, .KaqMoved = 1, .GotSword = 2}))
                                            << shows(fightCaptions, "----", "kamk", kFightKanbar);
    QTest::newRow("win-sword") << naccho << 3 << nacchoGave << shows(fightCaptions, "++-+", "nacn", kWinSword);
    // Button 4 leads to the map from each of the five places and touches nothing but the scene.
    // The row names carry the scene, as in "map-from-10".
    for (const GameState &from : {house, kaq, kanbar, naccho, hermit})
        QTest::addRow("map-from-%d", from.Scene) << from << 4 << withScene(from, 9)
                                                 << shows(mapCaptions, "++++", "map", kMap);
    QTest::newRow("to-house") << at({.Scene = 9, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1}) << 1 << at({.Scene = 2, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1})
                              << shows({kLook, kBlowFlute, "", kGo}, "++-+", "home", kHouse);
    // FluteBlown also counts only when it is exactly 1. With 2 the first button of the map still
    // leads to the house, with 1 it leads to the hermit in scene 40.
    QTest::newRow("to-house-blown-two") << at({.Scene = 9, .FluteBlown = 2}) << 1 << at({.Scene = 2, .FluteBlown = 2})
                                        << shows(houseCaptions, "+--+", "home", kHouse);
    QTest::newRow("to-hermit") << at({.Scene = 9, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}) << 1 << hermit << shows(placeCaptions, "++-+", "sen", kHermit);
    QTest::newRow("to-kaq") << at({.Scene = 9}) << 2 << kaq << shows(placeCaptions, "++-+", "kq", kKaq);
    QTest::newRow("to-kanbar") << at({.Scene = 9, .KaqMoved = 1, .GotSword = 1}) << 3 << kanbarSword << shows(tradeCaptions, "++++", "kam", kKanbar);
    QTest::newRow("to-naccho") << at({.Scene = 9}) << 4 << naccho << shows(fightCaptions, "++++", "nac", kNaccho);
}

void VerbsTest::verbCells()
{
    QFETCH(GameState, before);
    QFETCH(int, button);
    QFETCH(GameState, after);
    QFETCH(Screen, shown);

    story::Game game = gameAt(before);
    // The number is cast straight to an Action, so Command1 to Command4 have to keep the values 1
    // to 4.
    playOn(game, Action(button));
    // State and screen are compared as a whole, so a row also fails when a click changes something
    // it should have left alone.
    QCOMPARE(game.state(), after);
    QCOMPARE(Screen::of(game.shown()), shown);
}

void VerbsTest::handlersDoNothing_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("button");
    // Twelve scenes with four buttons make 48 rows. The loop below adds three more, for places
    // whose third button is blank.
    for (const int scene : {0, 1, 11, 21, 39, 41, 42, 43, 44, 45, 46, 47})
        for (int button = 1; button <= 4; ++button)
            QTest::addRow("scene-%d-button-%d", scene, button) << scene << button;
    for (const int scene : {2, 10, 40})
        QTest::addRow("scene-%d-button-3", scene) << scene << 3;
}

void VerbsTest::handlersDoNothing()
{
    QFETCH(int, scene);
    QFETCH(int, button);

    // The fields are filled with values mostly other than zero, so that an unwanted reset would
    // show in the comparison.
    GameState state{{std::uint8_t(scene), 1, 1, 0, 1}, 1, 3, ".vorn"};
    const GameState before = state;
    // story::Button counts from 0 and the rows from 1, so button 3 becomes Button(2). An empty
    // update means that the screen stays as it is.
    QCOMPARE(story::verbClick(state, Button(button - 1)), story::ScreenUpdate{});
    QCOMPARE(state, before);
}

void VerbsTest::ordersTheStoryAllows()
{
    using enum Action;
    // Naccho first, then the trade, then KaQ after it, then home.
    story::Game game = gameAt(at({.Scene = 9}));
    // From the map to scene 30, win the sword, back to the map, to scene 20, hand over the sword,
    // click the text away, which brings the flute, then the map and the house.
    play(game, {Command4, Command3, Command4, Command3, Command3, Text, Command4, Command1});
    QCOMPARE(game.state(), at({.Scene = 2, .GotSword = 1, .GotFlute = 1}));
    QCOMPARE(Screen::of(game.shown()).captions[1], QString()); // no flute before KaQ was heard
    QCOMPARE(Screen::of(game.shown()).enabled[1], QLatin1Char('-'));

    // Asking KaQ takes two clicks on the text, and only then is KaqMoved set.
    play(game, {Command4, Command2, Command2, Text, Text, Command4, Command1});
    QCOMPARE(game.state(), at({.Scene = 2, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1}));
    QCOMPARE(Screen::of(game.shown()).captions[1], kBlowFlute);
    QCOMPARE(Screen::of(game.shown()).enabled[1], QLatin1Char('+'));

    // Once the flute was blown, home is where the hermit is, and back to the map.
    play(game, {Command2, Text, Command4});
    QCOMPARE(game.state(), at({.Scene = 9, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));
    play(game, {Command1});
    QCOMPARE(game.state(), at({.Scene = 40, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));
    QCOMPARE(Screen::of(game.shown()).picture, QStringLiteral("sen"));
    play(game, {Command4});
    QCOMPARE(int(game.state().Scene), 9);

    // KaQ before Naccho works as well: both orders reach the flute.
    story::Game other = gameAt(at({.Scene = 9}));
    // The same steps with KaQ first. The final state has to equal the one the first game reached
    // before the flute was blown.
    play(other, {Command2, Command2, Text, Text, Command4, Command4, Command3, Command4, Command3, Command3, Text,
                Command4, Command1});
    QCOMPARE(other.state(), at({.Scene = 2, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1}));
    QCOMPARE(Screen::of(other.shown()).captions[1], kBlowFlute);
}

void VerbsTest::creditsRoll()
{
    GameState state = at({.Scene = 46, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1});
    state.WaitClick = 1;
    // Gathers the updates one after another, as the window would, so it shows what an update left
    // unchanged.
    Screen screen;
    screen.apply(story::continueClick(state));
    QVERIFY(screen.creditsRunning);
    QCOMPARE(int(state.CreditStep), 0);

    // Taken after the click that starts the credits, so it already holds what that click changed.
    // The local name does not get in the way of story::creditsTick below, because a name before
    // "::" is looked up only among namespaces and types.
    const GameState story = state;
    for (std::size_t i = 0; i < kSlides.size(); ++i) {
        QVERIFY(screen.creditsRunning);
        // Each tick is called by hand, so no timer and no event loop are needed. The first one
        // shows slide 0 and sets CreditStep to 1.
        screen.apply(story::creditsTick(state));
        QCOMPARE(screen.picture, QString::fromLatin1(kSlides[i].picture));
        QCOMPARE(screen.text, kSlides[i].text);
        QCOMPARE(int(state.CreditStep), int(i + 1));
    }
    // The tick that shows the last slide also stops the credits, as the check at the top of the
    // loop still found them running before it.
    QVERIFY(!screen.creditsRunning);
    // The slides touched nothing of the story; a late tick only counts.
    GameState expected = story;
    // Ties the number of slides to 10, since the loop left CreditStep at the size of kSlides.
    expected.CreditStep = 10;
    QCOMPARE(state, expected);
    QCOMPARE(story::creditsTick(state), story::ScreenUpdate{});
    QCOMPARE(int(state.CreditStep), 11);
    // Once the credits have ended, a further click on the text must not start them again.
    QCOMPARE(story::continueClick(state), story::ScreenUpdate{});
}

QTEST_APPLESS_MAIN(VerbsTest)
#include "tst_verbs.moc"
