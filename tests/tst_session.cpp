// The game session as every front-end drives it: the File menu's rules, what
// Load and Save answer, and what a screen reader is told, without a window.
#include "golden_texts.h"
#include "road.h"
#include "saves.h"
#include "screen.h"
#include "story/game.h"
#include "story/pictures.h"
#include "story/story_rules.h"

#include <QTest>

using namespace golden;
using story::Game;
using story::SaveRead;

namespace {

const QStringList kBlankCaptions{QString(), QString(), QString(), QString()};
// What scene 0 shows. Start over must give this screen, and so must loading the save that Start
// over has just written.
const Screen kOpeningScreen{kBlankCaptions, QStringLiteral("----"), QStringLiteral("noth"), kOpening1, false};

// An answer without a save gives a null QByteArray, which compares equal to an empty one. Tests
// that must know whether anything was to be written look at answer.save itself.
QByteArray written(const story::Answer &answer)
{
    return answer.save ? QByteArray::fromStdString(*answer.save) : QByteArray();
}

// Turns the session's own idea of the screen into the Screen type the tests compare. A fetched
// column called shown hides this function, so such a test has to write ::shown.
Screen shown(const Game &game) { return Screen::of(game.shown()); }

// Stands for a file read with these bytes in it, so no test touches the disk. A file that is
// absent or cannot be read is made with SaveRead::missing() or SaveRead::unreadable() instead.
SaveRead fileHolding(const QByteArray &bytes) { return SaveRead::of(bytes.toStdString()); }

// Every flag up, as late on the road, at a scene.
Progress everythingAt(std::uint8_t scene) { return {scene, 1, 1, 1, 1}; }

} // namespace

// As elsewhere in Qt Test, a slot ending in _data fills the table for the slot of the same name,
// which then runs once per row.
class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheTitle();
    void startOverWritesFreshProgress_data();
    void startOverWritesFreshProgress();
    void saveWritesTheCheckpoint_data();
    void saveWritesTheCheckpoint();
    void checkpoints_data();
    void checkpoints();
    void playOnAfterSave_data();
    void playOnAfterSave();
    void nothingSavedWithoutAGame_data();
    void nothingSavedWithoutAGame();
    void enteringAGameStartsClean_data();
    void enteringAGameStartsClean();
    void failedLoad_data();
    void failedLoad();
    void loadsOfEveryScene_data();
    void loadsOfEveryScene();
    void nothingWrittenAfterExit();
    void inputsLeftOut();
    void saveFailedNamesTheFile();
    void notices_data();
    void notices();
    void spokenForm_data();
    void spokenForm();
};

// After start() the title is in front and no game is in progress, so there is nothing to save and
// no timer may run.
void SessionTest::startUpShowsTheTitle()
{
    Game game;
    const story::Answer answer = game.start();
    QCOMPARE(answer.frame, story::Frame::Title);
    QCOMPARE(answer.titlePicture, std::string(story::kTitlePicture));
    QCOMPARE(answer.update.timer, story::TimerChange::Stop);
    QVERIFY(!answer.save && !answer.message);
    QVERIFY(game.onTitle() && !game.inProgress());
    QCOMPARE(game.state(), at({}));
    // The game screen behind the title already has captions and enabled buttons, but no picture or
    // text, since no scene has been shown. The parentheses around Screen keep the commas in its
    // braces from being read as macro arguments.
    QCOMPARE(shown(game), (Screen{{kCreatedCaption1, kCreatedCaption2, kFight, kGo}, "++++", QString(), QString(), false}));
}

// The playing state matters only where fromTheTitle is false. The ticks let the credits move on
// before the game is started over, so the new game has something to get rid of.
void SessionTest::startOverWritesFreshProgress_data()
{
    QTest::addColumn<bool>("fromTheTitle");
    QTest::addColumn<GameState>("playing");
    QTest::addColumn<int>("ticks");
    QTest::newRow("from-the-title") << true << GameState{} << 0;
    QTest::newRow("mid-game") << false << at({.Scene = 30, .KaqMoved = 1, .GotSword = 1}) << 0;
    QTest::newRow("while-a-text-waits") << false << at({.Scene = 44, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}, 1)
                                        << 0;
    QTest::newRow("during-the-credits") << false << at({.Scene = 47, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1})
                                        << 3;
}

void SessionTest::startOverWritesFreshProgress()
{
    QFETCH(bool, fromTheTitle);
    QFETCH(GameState, playing);
    QFETCH(int, ticks);
    Game game;
    game.start();
    if (!fromTheTitle) {
        // Replaces the whole session by one already at the wanted state; the title row keeps the
        // session that start() left.
        game = gameAt(playing);
        for (int i = 0; i < ticks; ++i)
            game.creditsTick();
    }

    const story::Answer answer = game.startOver();
    QCOMPARE(answer.frame, story::Frame::Game);
    QCOMPARE(written(answer), kFreshSave);
    QVERIFY(!answer.message);
    // Progress is all zero, but WaitClick is 1 because the opening scene's text waits for a click.
    // The old game's flags must not survive.
    QCOMPARE(game.state(), at({}, 1));
    QCOMPARE(shown(game), kOpeningScreen);
    QVERIFY(game.inProgress());
    // Load right after it shows the opening again.
    game.load(SaveRead::of(*answer.save));
    // The save holds scene 0, which is its own checkpoint, so loading it leads to the same screen.
    QCOMPARE(shown(game), kOpeningScreen);
}

// Each row gives the live state, the file it must be saved as, and the text seen when that file is
// loaded. Where a conversation is under way the file names its first scene: 11 is written as 10,
// and 44 as 40.
void SessionTest::saveWritesTheCheckpoint_data()
{
    QTest::addColumn<GameState>("playing");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("resumedText");
    // The second opening page is saved as scene 0, so the player reads the opening from its first
    // page again.
    QTest::newRow("opening-second") << at({.Scene = 1}, 1) << saveOf({}) << kOpening1;
    QTest::newRow("house") << at({.Scene = 2, .KaqMoved = 1}) << saveOf({.Scene = 2, .KaqMoved = 1}) << kHouse;
    QTest::newRow("map") << at({.Scene = 9, .GotSword = 1}) << saveOf({.Scene = 9, .GotSword = 1}) << kMap;
    QTest::newRow("kaq-speech") << at({.Scene = 11}, 1) << saveOf({.Scene = 10}) << kKaq;
    QTest::newRow("kanbar-with-sword") << at({.Scene = 20, .KaqMoved = 1, .GotSword = 1})
                                       << saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1}) << kKanbar;
    // At 21 with a click waiting the flute has not been handed over yet. The file therefore has
    // scene 20 with the sword and no flute, and the trade can be made again after loading.
    QTest::newRow("flute-line-waits") << at({.Scene = 21, .KaqMoved = 1, .GotSword = 1}, 1)
                                      << saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1}) << kKanbar;
    QTest::newRow("naccho") << at({.Scene = 30, .KaqMoved = 1}) << saveOf({.Scene = 30, .KaqMoved = 1}) << kNaccho;
    // Only the scene goes back, from 39 to 30. The flags are written as they are, including
    // FluteBlown.
    QTest::newRow("flute-blown") << at(everythingAt(39), 1) << saveOf(everythingAt(30)) << kNaccho;
    QTest::newRow("hermit-talk") << at(everythingAt(44), 1) << saveOf(everythingAt(40)) << kHermit;
    QTest::newRow("credits") << at(everythingAt(47)) << saveOf(everythingAt(40)) << kHermit;
}

void SessionTest::saveWritesTheCheckpoint()
{
    QFETCH(GameState, playing);
    QFETCH(QByteArray, file);
    QFETCH(QString, resumedText);
    Game game = startedGame();
    // The state is put in directly, without showing its scene, so the screen recorded next need
    // not match it. That does no harm: the test only asks that saving leaves both unchanged.
    game.state() = playing;
    const Screen before = shown(game);

    const story::Answer saved = game.save();
    QCOMPARE(written(saved), file);
    // Saving gives the front-end bytes to write and nothing to display: no change of frame, no
    // message and an empty screen update.
    QVERIFY(!saved.frame && !saved.message && saved.update == story::ScreenUpdate{});
    // The live game is left as it was: only the file holds the checkpoint.
    QCOMPARE(game.state(), playing);
    QCOMPARE(shown(game), before);
    // Closing saves the same.
    QCOMPARE(written(game.close()), file);

    // A new start of the program, then Load.
    Game next;
    // Loading into a separate session proves that the resumed text and flags come from the file
    // and not from what the first session still remembers.
    next.start();
    next.load(fileHolding(file));
    QCOMPARE(shown(next).text, resumedText);
    QCOMPARE(int(next.state().KaqMoved), int(playing.KaqMoved));
    QCOMPARE(int(next.state().FluteBlown), int(playing.FluteBlown));
}

// From 10 on, the checkpoint is the scene rounded down to a multiple of ten: 19 gives 10, 47 gives
// 40 and 255 gives 250. Below 10 there are three starts: 0 for 0 and 1, 2 for 2 to 8, and 9 for
// itself.
void SessionTest::checkpoints_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("checkpoint");
    const std::pair<int, int> cases[] = {
        {0, 0},   {1, 0},   {2, 2},   {3, 2},   {8, 2},   {9, 9},   {10, 10}, {11, 10}, {12, 10}, {19, 10},
        {20, 20}, {21, 20}, {22, 20}, {30, 30}, {31, 30}, {39, 30}, {40, 40}, {41, 40}, {46, 40}, {47, 40},
        {250, 250}, {255, 250},
    };
    for (const auto &[scene, checkpoint] : cases)
        QTest::addRow("scene-%d", scene) << scene << checkpoint;
}

void SessionTest::checkpoints()
{
    QFETCH(int, scene);
    QFETCH(int, checkpoint);
    QCOMPARE(int(story::CheckpointScene(std::uint8_t(scene))), checkpoint);
}

// Each state has a click waiting in the middle of a conversation, where the checkpoint differs
// from the live scene. The click after saving must lead on from the live scene.
void SessionTest::playOnAfterSave_data()
{
    QTest::addColumn<GameState>("waiting");
    QTest::addColumn<QString>("textAfterClick");
    QTest::addColumn<int>("sceneAfterClick");
    QTest::newRow("opening-second") << at({.Scene = 1}, 1) << kHouse << 2;
    QTest::newRow("kaq-speech") << at({.Scene = 11}, 1) << kKaqTears << 10;
    // This row shows what a rewind would cost. If saving moved the live game from 21 back to 20
    // with the click still waiting, the click would lead to the game over instead of the flute.
    QTest::newRow("flute-line") << at({.Scene = 21, .KaqMoved = 1, .GotSword = 1}, 1) << kFluteGiven << 20;
    QTest::newRow("flute-blown") << at(everythingAt(39), 1) << kHermit << 40;
    QTest::newRow("hermit-talk") << at(everythingAt(43), 1) << kHermitTalk[3] << 44;
}

void SessionTest::playOnAfterSave()
{
    QFETCH(GameState, waiting);
    QFETCH(QString, textAfterClick);
    QFETCH(int, sceneAfterClick);
    Game game = startedGame();
    game.state() = waiting;

    // The answer is ignored here; what matters is that the call leaves scene and WaitClick alone
    // for the click that follows.
    game.save();
    game.continueClick();
    QCOMPARE(shown(game).text, textAfterClick);
    QCOMPARE(int(game.state().Scene), sceneAfterClick);
}

// Four ways to have no game in progress: none begun, two loads that failed, and a game that was
// ended.
void SessionTest::nothingSavedWithoutAGame_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("title-screen") << "title";
    QTest::newRow("no-save-screen") << "missing";
    QTest::newRow("unreadable-save-screen") << "unreadable";
    QTest::newRow("after-exit") << "exit";
}

void SessionTest::nothingSavedWithoutAGame()
{
    QFETCH(QString, before);
    Game game;
    game.start();
    if (before == u"missing")
        game.load(SaveRead::missing());
    else if (before == u"unreadable")
        game.load(fileHolding("x"));
    else if (before == u"exit") {
        // The exit case needs a game that was really running, so the fresh session is replaced
        // before exit() is called.
        game = startedGame();
        game.exit();
    }
    // Taken after the setup, so the comparisons at the end measure only what save() and close()
    // did.
    const GameState state = game.state();
    const Screen screen = shown(game);

    // Both calls are made before the loop body first runs, so the state and screen compared
    // afterwards have been through the two of them.
    for (const story::Answer &answer : {game.save(), game.close()}) {
        QVERIFY(!answer.save && !answer.frame && !answer.message);
        QCOMPARE(answer.update, story::ScreenUpdate{});
    }
    QCOMPARE(game.state(), state);
    QCOMPARE(shown(game), screen);
}

void SessionTest::enteringAGameStartsClean_data()
{
    QTest::addColumn<QByteArray>("file"); // null: Start over
    QTest::addColumn<Screen>("shown");    // null picture: the screen before stays
    QTest::addColumn<int>("waitClick");   // as the entered scene itself sets it
    QTest::addColumn<bool>("creditsRun");
    QTest::addColumn<int>("sceneAfterClick");
    // The opening's own text waits, so WaitClick is 1 again after entering and the click that
    // follows moves from scene 0 to 1.
    QTest::newRow("start-over") << QByteArray() << kOpeningScreen << 1 << false << 1;
    // Nothing waits at 20, so the click must do nothing. Were the old game's click kept, it would
    // lead to 21 and the game over.
    QTest::newRow("loaded-kanbar") << saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1})
                                   << Screen{{kLook, kAsk, kGiveSword, kGo}, "++++", "kam", kKanbar, false} << 0 << false
                                   << 20;
    // A save made by hand in the middle of a conversation resumes at its start.
    QTest::newRow("loaded-mid-speech") << saveOf({.Scene = 11})
                                       << Screen{{kLook, kAsk, QString(), kGo}, "++-+", "kq", kKaq, false} << 0 << false
                                       << 10;
    // A save at the credits resumes at the hermit, scene 40, and does not start the credits again.
    QTest::newRow("loaded-credits") << saveOf({.Scene = 47, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1})
                                    << Screen{{kLook, kAsk, QString(), kGo}, "++-+", "sen", kHermit, false} << 0 << false
                                    << 40;
}

// Start over and Load are held to the same rule: whatever ran or waited in the game before must be
// gone, including the timer, the credits step and the waiting click.
void SessionTest::enteringAGameStartsClean()
{
    QFETCH(QByteArray, file);
    QFETCH(Screen, shown);
    QFETCH(int, waitClick);
    QFETCH(bool, creditsRun);
    QFETCH(int, sceneAfterClick);

    // The game before had its credits rolling and a click waiting.
    Game game = gameAt(at({.Scene = 47, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));
    for (int tick = 0; tick < 4; ++tick)
        game.creditsTick();
    game.state().WaitClick = 1;
    Screen expected = shown.picture.isNull() ? ::shown(game) : shown;
    expected.creditsRunning = creditsRun;

    // A null QByteArray selects Start over. The test is isNull() and not isEmpty(), so a row with
    // an empty file would still go through load().
    const story::Answer answer = file.isNull() ? game.startOver() : game.load(fileHolding(file));
    QCOMPARE(answer.update.timer, creditsRun ? story::TimerChange::Start : story::TimerChange::Stop);
    QCOMPARE(::shown(game), expected);
    QCOMPARE(int(game.state().WaitClick), waitClick);
    QCOMPARE(int(game.state().CreditStep), 0);
    // The old game's waiting click is gone: a click acts on the new game only.
    game.continueClick();
    QCOMPARE(int(game.state().Scene), sceneAfterClick);
}

// The same failure is told in two ways: in a message box over a running game, or as text on the
// game screen when there is no game to return to.
void SessionTest::failedLoad_data()
{
    QTest::addColumn<bool>("duringAGame");
    QTest::addColumn<SaveRead>("read");
    QTest::addColumn<QString>("told");
    // Contents that must be refused: cut short, not numbers, out of range or too long. 256 is one
    // more than a std::uint8_t can hold. Scene 39 is a state the running game can be in, but
    // saving there writes 30, so the number is refused in a file.
    const std::pair<const char *, QByteArray> invalid[] = {
        {"empty", ""},
        {"four-lines", saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1}).left(20)},
        {"bad-last-line", " 20 \r\n 1 \r\n 1 \r\n 0 \r\n x \r\n"},
        {"scene-too-big", " 256 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n"},
        {"negative-flag", " 20 \r\n -0.5 \r\n 1 \r\n 0 \r\n 0 \r\n"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n", 8)},
        {"too-long", kFreshSave + QByteArray(5000, '\n')},
        // Numbers the story has no scene for: nothing could be shown.
        {"scene-without-a-scene", " 5 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n"},
        {"waiting-number", " 39 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n"},
        {"last-number", " 255 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"},
    };
    // Every kind of failure is run both before and during a game, and the row name carries both
    // parts so that a failing row says which.
    for (const bool during : {false, true}) {
        const char *when = during ? "during-a-game" : "before-any-game";
        QTest::addRow("%s-missing", when) << during << SaveRead::missing() << (during ? kNoSaveBox : kNoSaveScreen);
        QTest::addRow("%s-not-a-file", when) << during << SaveRead::unreadable()
                                             << (during ? kUnreadableSaveBox : kUnreadableSaveScreen);
        for (const auto &[name, bytes] : invalid)
            QTest::addRow("%s-%s", when, name) << during << fileHolding(bytes)
                                               << (during ? kUnreadableSaveBox : kUnreadableSaveScreen);
    }
}

void SessionTest::failedLoad()
{
    QFETCH(bool, duringAGame);
    QFETCH(SaveRead, read);
    QFETCH(QString, told);
    Game game;
    game.start();
    if (duringAGame) {
        // The game is left with an answer on screen and its click waiting, so a failed load that
        // disturbed the waiting click would show in the comparison of states.
        game = gameAt(at({.Scene = 10}));
        game.verb(story::Button::Command2); // KaQ's answer waits for a click
    }
    const GameState playing = game.state();
    const Screen before = shown(game);

    const story::Answer answer = game.load(read);
    QVERIFY(!answer.save);
    QCOMPARE(game.state(), playing);
    QCOMPARE(game.inProgress(), duringAGame);
    if (duringAGame) {
        // The game on screen goes on as it was: only the player is told.
        QCOMPARE(answer.message, told.toStdString());
        QVERIFY(!answer.frame);
        QCOMPARE(shown(game), before);
        // And it plays on from where it was.
        for (int step = 0; step < 100 && game.state().Scene != 47; ++step) {
            const std::optional<Action> next = nextOnTheRoad(game.state());
            // Ends the test if the road has no next action for this state, before the empty
            // optional is dereferenced.
            QVERIFY(next);
            playOn(game, *next);
        }
        // The loop also ends after 100 steps, so this tells a game that reached the credits from
        // one that went round in circles.
        QCOMPARE(int(game.state().Scene), 47);
    } else {
        // Nothing was entered: the game screen says so, with nothing to press.
        QVERIFY(!answer.message);
        QCOMPARE(answer.frame, story::Frame::Game);
        QCOMPARE(shown(game), (Screen{kBlankCaptions, "----", "noth", told, false}));
    }
}

void SessionTest::loadsOfEveryScene_data()
{
    QTest::addColumn<bool>("duringAGame");
    QTest::addColumn<int>("scene");
    for (const bool during : {false, true}) {
        // The counter is an int on purpose: a std::uint8_t would wrap from 255 to 0 and the loop
        // would never end.
        for (int scene = 0; scene <= 255; ++scene)
            QTest::addRow("%s-%d", during ? "during-a-game" : "before-any-game", scene) << during << scene;
    }
}

// Tries every number a save can hold. A scene the story presents must resume at its checkpoint;
// any other must be refused in the manner that suits whether a game is running.
void SessionTest::loadsOfEveryScene()
{
    QFETCH(bool, duringAGame);
    QFETCH(int, scene);
    // The numbers the story presents; every other is refused.
    static const QList<int> kScenes{0, 1, 2, 9, 10, 11, 12, 20, 21, 22, 30, 40, 41, 42, 43, 44, 45, 46, 47};
    const Progress saved{std::uint8_t(scene), 1, 1, 0, 0};
    Game game;
    game.start();
    if (duringAGame)
        game = gameAt(at({.Scene = 30, .GotSword = 1}));
    const GameState before = game.state();

    const story::Answer answer = game.load(fileHolding(saveOf(saved)));
    QVERIFY(!answer.save);
    // For a refused number exactly one of message and frame is given: the message during a game,
    // the frame when there was none. The checks after this block are for accepted numbers only.
    if (!kScenes.contains(scene)) {
        QCOMPARE(answer.message.has_value(), duringAGame);
        QCOMPARE(answer.frame.has_value(), !duringAGame);
        if (duringAGame)
            QCOMPARE(game.state(), before);
        else
            QCOMPARE(QString::fromStdString(game.shown().text), kUnreadableSaveScreen);
        return;
    }
    // The start of the conversation, where Save would have put it; every
    // front-end then has a picture, a text and buttons that lead on.
    QVERIFY(!answer.message);
    QCOMPARE(answer.frame, story::Frame::Game);
    // Numbers inside a conversation are moved to its start: 12 resumes at 10 and 22 at 20.
    QCOMPARE(int(game.state().Scene), int(story::CheckpointScene(std::uint8_t(scene))));
    // Of the checkpoints only scene 0 has a text that waits. A file with scene 1 lands there too,
    // so both give WaitClick 1.
    QCOMPARE(int(game.state().WaitClick), game.state().Scene <= 1 ? 1 : 0);
    QVERIFY(!game.shown().picture.empty() && !game.shown().text.empty());
    QVERIFY(game.textWaits() || !game.choices().empty());
    // Saving straight after loading writes the checkpoint with the flags from the file. For 22
    // this means GotFlute stays 0, because resuming at 20 passes over the scene that hands the
    // flute over.
    QCOMPARE(written(game.save()), saveOf({game.state().Scene, 1, 1, 0, 0}));
}

void SessionTest::nothingWrittenAfterExit()
{
    Game game = gameAt(at({.Scene = 20, .GotSword = 1}));
    QVERIFY(game.exit().ends);
    // The inputs that could write a file or move the story on, tried one by one on a session that
    // has ended.
    for (const story::Input input : {story::Input::Save, story::Input::Close, story::Input::StartOver,
                                     story::Input::Load, story::Input::Command1, story::Input::ReadOn}) {
        QVERIFY(!game.canTake(input));
        // The reader passed in would supply a good save, so a refusal comes from the ended session
        // and not from a bad file.
        QVERIFY(!game.take(input, [] { return fileHolding(kFreshSave); }).save);
    }
    // The front-end may also call these directly without going through take(), so they must refuse
    // by themselves.
    QVERIFY(!game.startOver().save);
    QVERIFY(!game.save().save && !game.close().save);
}

void SessionTest::inputsLeftOut()
{
    // A front-end that cannot end the program, as the browser page.
    Game game = gameAt(at({.Scene = 2}));
    // Leaving an input out has to work in three places: canTake() says no, take() does nothing
    // with it, and the list of keys drops its line.
    game.leaveOut(story::Input::Exit);
    QVERIFY(!game.canTake(story::Input::Exit));
    QVERIFY(!game.take(story::Input::Exit).ends);
    QVERIFY(game.canTake(story::Input::Save));
    const story::Lines keys = *game.take(story::Input::KeyList).information;
    QVERIFY(std::none_of(keys.begin(), keys.end(), [](const std::string &line) { return line.find("Ctrl+E") != std::string::npos; }));
    // Guards the check above, which an empty list would also pass.
    QVERIFY(std::any_of(keys.begin(), keys.end(), [](const std::string &line) { return line.find("Ctrl+S") != std::string::npos; }));
    // Every key is listed where nothing is left out.
    QCOMPARE(Game().keyList().size(), keys.size() + 1);
}

void SessionTest::saveFailedNamesTheFile()
{
    const Game game = startedGame();
    // The path goes on a line of its own after the message, unchanged.
    QCOMPARE(QString::fromStdString(game.saveFailed("/home/viza/vorn/sp.quenz")),
             kSaveFailed + QStringLiteral("\n/home/viza/vorn/sp.quenz"));
}

// The choices are the captions of buttons that can be used, in button order, so the house gives
// two and not four. They are empty while a text waits, since only a click leads on then.
void SessionTest::notices_data()
{
    QTest::addColumn<GameState>("before");
    // Kept as an int, which Qt Test can store without a declared metatype; notices() casts it back
    // to Action.
    QTest::addColumn<int>("action"); // an Action
    QTest::addColumn<QString>("description"); // empty: the picture did not change
    QTest::addColumn<QStringList>("choices");
    using enum Action;
    const auto description = [](const char *picture) { return QString::fromUtf8(story::pictureDescription(picture)); };
    QTest::newRow("to-the-house") << at({.Scene = 1}, 1) << int(Text) << description("home") << QStringList{kLook, kGo};
    QTest::newRow("to-the-map") << at({.Scene = 2}) << int(Command4) << description("map")
                                << QStringList{kBabon, kKeis, kChiyo, kPake};
    QTest::newRow("look-keeps-picture") << at({.Scene = 2}) << int(Command1) << QString() << QStringList{kLook, kGo};
    // With KaqMoved and GotFlute both set, going from the map to the house makes the second button
    // usable, and it appears between the other two.
    QTest::newRow("flute-offered") << at({.Scene = 9, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1}) << int(Command1)
                                   << description("home") << QStringList{kLook, kBlowFlute, kGo};
    QTest::newRow("waiting-text-offers-nothing") << at({.Scene = 10}) << int(Command2) << QString() << QStringList{};
    QTest::newRow("kanbar-angry") << at({.Scene = 20}) << int(Command2) << description("kamk") << QStringList{};
    // Winning the sword changes the picture and makes the fight unusable, so kFight is missing
    // from the choices although its caption is still on the button.
    QTest::newRow("sword-won") << at({.Scene = 30}) << int(Command3) << description("nacn")
                               << QStringList{kLook, kAsk, kGo};
}

void SessionTest::notices()
{
    QFETCH(GameState, before);
    QFETCH(int, action);
    QFETCH(QString, description);
    QFETCH(QStringList, choices);
    Game game = gameAt(before);

    const story::Answer answer = playOn(game, Action(action));
    // Must come before the lines below, which dereference the optional notice.
    QVERIFY(answer.notice);
    QCOMPARE(QString::fromStdString(answer.notice->description), description);
    QCOMPARE(QString::fromStdString(answer.notice->text), shown(game).text);
    QStringList heard;
    for (const std::string &choice : answer.notice->choices)
        heard << QString::fromStdString(choice);
    QCOMPARE(heard, choices);
}

// A description is closed with a full stop before the text, line breaks become blanks, and the
// waiting mark is replaced by words. The choices come last, after kChoicesLead and with
// kChoiceSeparator between them.
void SessionTest::spokenForm_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("text-alone") << QString() << kHouse << QStringList() << kHouse;
    QTest::newRow("picture-first") << QStringLiteral("地図") << kMap << QStringList() << QStringLiteral("地図。") + kMap;
    QTest::newRow("line-break-as-blank") << QString() << kLookKaqMoved << QStringList()
                                         << QStringLiteral("　現在、別の世界に行っています。 放っておきましょう。");
    // The buttons that can be used follow the text, in the buttons' order.
    QTest::newRow("choices-after-the-text")
        << QStringLiteral("地図") << kMap << QStringList{kBabon, kKeis, kChiyo, kPake}
        << QStringLiteral("地図。") + kMap + u' ' + kChoicesLead + kBabon + kChoiceSeparator + kKeis + kChoiceSeparator
               + kChiyo + kChoiceSeparator + kPake;
    // The mark after an ordinary space in the opening, after a quote
    // elsewhere; the blank goes with the mark.
    QTest::newRow("waiting-mark-in-words")
        << QString() << kOpening1 << QStringList()
        << QStringLiteral("　人は何故生きているのだろう。 　生きる意味とは何だろう。") + kWaitCue;
    // Here the mark directly follows the text with no blank before it, so one character is taken
    // off and kWaitCue put in its place.
    QTest::newRow("waiting-line-in-words") << QString() << kKaqSpeech << QStringList{}
                                           << kKaqSpeech.chopped(1) + kWaitCue;
}

void SessionTest::spokenForm()
{
    QFETCH(QString, description);
    QFETCH(QString, text);
    QFETCH(QStringList, choices);
    QFETCH(QString, spoken);
    // Built by hand rather than taken from a game, so combinations can be tried that no single
    // scene needs to produce.
    story::Notice notice{.description = description.toStdString(), .text = text.toStdString()};
    for (const QString &choice : choices)
        notice.choices.push_back(choice.toStdString());
    QCOMPARE(QString::fromStdString(story::spokenForm(notice)), spoken);
}

QTEST_APPLESS_MAIN(SessionTest)
#include "tst_session.moc"
