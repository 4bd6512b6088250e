// The story played through the real window: its buttons, its text and its
// save file.
#include "golden_texts.h"
#include "saves.h"
#include "window_driver.h"

#include <QTest>
#include <QTimer>

using namespace golden;

// Each test builds its own StartedGame, so none depends on what another left in the window or the
// save folder. The expected progress, pictures and texts come from the shared golden tables.
class PlayInWindowTest : public QObject {
    Q_OBJECT

private slots:
    void shortestWholePlay();
    void gameOverRoads_data();
    void gameOverRoads();
    void creditsGoOnWithoutPictures();
    void saveAnywhereAndPlayOn_data();
    void saveAnywhereAndPlayOn();
};

// Walks the golden road step by step, then ticks the credits by calling Timer1_Timer itself, so
// the test need not wait for real time to pass.
void PlayInWindowTest::shortestWholePlay()
{
    StartedGame game;
    QCOMPARE(screenOf(game.form), (Screen{{"", "", "", ""}, "----", "noth", kOpening1, false}));
    const std::vector<RoadStep> &road = shortestRoad();
    for (std::size_t i = 0; i < road.size(); ++i) {
        const RoadStep &step = road[i];
        play(game.form, step.action);
        const Screen screen = screenOf(game.form);
        const QString where = QStringLiteral("step %1").arg(i + 1);
        // Only the Progress part is compared with the table; WaitClick lies outside it and has its
        // own check below.
        QVERIFY2(static_cast<const Progress &>(game.form.gameState()) == step.after, qPrintable(where));
        QVERIFY2(screen.picture == QLatin1String(step.picture), qPrintable(where + QStringLiteral(": ") + screen.picture));
        QVERIFY2(screen.enabled == step.enabled, qPrintable(where + QStringLiteral(": ") + screen.enabled));
        QVERIFY2(screen.text == step.text, qPrintable(where + QStringLiteral(": ") + screen.text));
        // A text that ends in "▼" waits, but for scene 46's, which stays up
        // while the credits start.
        const bool waits = step.text.endsWith(u'▼') && step.after.Scene != 47;
        QVERIFY2(game.form.gameState().WaitClick == (waits ? 1 : 0), qPrintable(where));
    }
    QCOMPARE(screenOf(game.form).captions, QStringList({"", "", "", ""}));
    QVERIFY(creditsTimer(game.form)->isActive());

    // The loop variable has to stay a reference: the address comparison picks out the last slide,
    // where the last Screen field must turn false. A copy would never match, and true would be
    // expected to the end.
    for (const Slide &slide : kSlides) {
        QVERIFY(creditsTimer(game.form)->isActive());
        game.form.Timer1_Timer();
        QCOMPARE(screenOf(game.form), (Screen{{"", "", "", ""}, "----", slide.picture, slide.text,
                                              &slide != &kSlides.back()}));
    }
    QCOMPARE(int(game.form.gameState().CreditStep), 10);
    play(game.form, Action::Text);
    QCOMPARE(screenOf(game.form).text, kHappyEnd);
}

// All three roads lead from scene 20 to the game over. In the trade row GotSword is still 1 and
// the fight is lost all the same, so that flag alone does not save the player.
void PlayInWindowTest::gameOverRoads_data()
{
    QTest::addColumn<GameState>("atKanbar");
    QTest::addColumn<int>("button");
    QTest::newRow("ask") << at({.Scene = 20, .KaqMoved = 1, .GotSword = 1}) << 2;
    QTest::newRow("fight-without-sword") << at({.Scene = 20, .KaqMoved = 1}) << 3;
    QTest::newRow("fight-after-trade") << at({.Scene = 20, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1}) << 3;
}

void PlayInWindowTest::gameOverRoads()
{
    QFETCH(GameState, atKanbar);
    QFETCH(int, button);

    StartedGame game;
    game.enter(atKanbar);
    // The row's number becomes an Action by value, so the rows depend on the numbering of that
    // enum.
    play(game.form, Action(button));
    play(game.form, Action::Text);
    const Screen over{{"", "", "", ""}, "----", "noth", kGameOver, false};
    QCOMPARE(screenOf(game.form), over);
    // The whole state is compared, so the scene must be the only change: the flags, WaitClick and
    // CreditStep stay as they were at Kanbar.
    GameState atGameOver = atKanbar;
    atGameOver.Scene = 21;
    QCOMPARE(game.form.gameState(), atGameOver);
    // The text and the disabled buttons do nothing; Load leads on.
    using enum Action;
    for (const Action action : {Text, Command1, Command2, Command3, Command4})
        play(game.form, action);
    QCOMPARE(screenOf(game.form), over);
    QCOMPARE(game.form.gameState(), atGameOver);
    trigger(game.form, "idload");
    QCOMPARE(screenOf(game.form).text, kOpening1);
}

void PlayInWindowTest::creditsGoOnWithoutPictures()
{
    StartedGame game;
    game.folder.removeAssetFolder();
    game.enter(at({.Scene = 47, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));
    for (const Slide &slide : kSlides) {
        // Has to be set before the tick that logs the warning. Qt Test also fails a test when an
        // announced message never comes, so this demands a warning for each slide's missing
        // picture.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("%1\\.vorn").arg(slide.picture)));
        game.form.Timer1_Timer();
        QCOMPARE(screenOf(game.form).text, slide.text);
    }
    QVERIFY(!creditsTimer(game.form)->isActive());
    QCOMPARE(int(game.form.gameState().CreditStep), 10);
}

// The count runs from 0 up to and including the full road, so both the untouched opening and the
// credits before their first tick are saved once.
void PlayInWindowTest::saveAnywhereAndPlayOn_data()
{
    QTest::addColumn<int>("actionsBeforeSave");
    QTest::addColumn<int>("ticksBeforeSave");
    // One row for each place on the road of the whole play.
    for (int actions = 0; actions <= int(shortestRoad().size()); ++actions)
        QTest::addRow("after-%d-actions", actions) << actions << 0;
    QTest::newRow("during-the-credits") << int(shortestRoad().size()) << 4;
    QTest::newRow("after-the-credits") << int(shortestRoad().size()) << 10;
}

void PlayInWindowTest::saveAnywhereAndPlayOn()
{
    QFETCH(int, actionsBeforeSave);
    QFETCH(int, ticksBeforeSave);

    StartedGame game;
    for (int i = 0; i < actionsBeforeSave; ++i)
        play(game.form, shortestRoad()[std::size_t(i)].action);
    for (int i = 0; i < ticksBeforeSave; ++i)
        game.form.Timer1_Timer();
    // The whole state is kept, not just the saved part, since Save may not disturb a waiting click
    // or the credit count either.
    const GameState beforeSave = game.form.gameState();
    trigger(game.form, "idsave");
    QCOMPARE(game.form.gameState(), beforeSave);

    // The running game plays on to its end after the Save...
    QVERIFY(playToTheEnd(game.form));
    QCOMPARE(screenOf(game.form).text, kHappyEnd);

    // ...and so does the saved one, in a new start of the program.
    Form1 resumed(game.folder.path());
    trigger(resumed, "idload");
    QVERIFY(playToTheEnd(resumed));
    QCOMPARE(screenOf(resumed).text, kHappyEnd);
}

QTEST_MAIN(PlayInWindowTest)
#include "tst_play_in_window.moc"
