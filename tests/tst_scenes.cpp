// The scenes as the story presents them, without a window.
#include "golden_texts.h"
#include "road.h"
#include "screen.h"
#include "story/story.h"
#include "story/story_rules.h"

#include <QTest>

using namespace golden;

namespace {

// Whatever was on screen before: captions, states, picture and text that no
// scene sets, so that a kept cell shows as this.
const Screen kBefore{{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")},
                     QStringLiteral("+-+-"),
                     QStringLiteral("kamk"),
                     QStringLiteral("前の文"),
                     false};

// For scenes that set captions, buttons, picture and text alike. The enabled string has one sign
// per button in caption order, so "+--+" leaves only the first and last usable. The closing false
// is creditsRunning, which presentsScene overwrites with the row's own expectation.
Screen shows(QStringList captions, const char *enabled, const char *picture, const QString &text)
{
    return Screen{std::move(captions), QString::fromLatin1(enabled), QString::fromLatin1(picture), text, false};
}

// For scenes that leave the buttons alone: captions and enabled signs come from kBefore, so a
// scene that touched them would fail the comparison. A null picture means the picture is kept as
// well and "kamk" is expected.
Screen keptButtons(const char *picture, const QString &text)
{
    return Screen{kBefore.captions, kBefore.enabled, picture ? QString::fromLatin1(picture) : kBefore.picture, text,
                  false};
}

const QStringList kBlankCaptions{QString(), QString(), QString(), QString()};

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data, runs that first to fill
// the table, then calls the test once per row. Renaming one of a pair breaks the link.
class ScenesTest : public QObject {
    Q_OBJECT

private slots:
    void presentsScene_data();
    void presentsScene();
    void continueClick_data();
    void continueClick();
};

// The after column tells which scenes change progress by being shown. Only two rows differ from
// their before state: scene 12 goes back to 10 with KaqMoved 1, and scene 22 goes back to 20 with
// GotFlute 1.
void ScenesTest::presentsScene_data()
{
    QTest::addColumn<GameState>("before"); // FluteBlown 1 and CreditStep 7 throughout
    QTest::addColumn<Screen>("shown");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<Progress>("after");
    QTest::addColumn<bool>("creditsStart");

    // CreditStep starts at 7 rather than 0 so that a reset can be told from a step left alone.
    // WaitClick is not set here because presentsScene tries both values itself.
    const auto state = [](std::uint8_t scene, std::uint8_t kaq, std::uint8_t sword, std::uint8_t flute) {
        GameState s = at({scene, kaq, sword, flute, 1});
        s.CreditStep = 7;
        return s;
    };
    const auto progress = [](std::uint8_t scene, std::uint8_t kaq, std::uint8_t sword, std::uint8_t flute) {
        return Progress{scene, kaq, sword, flute, 1};
    };
    const Screen house = shows({kLook, "", "", kGo}, "+--+", "home", kHouse);
    const Screen flute = shows({kLook, kBlowFlute, "", kGo}, "++-+", "home", kHouse);
    const Screen kanbarFights = shows({kLook, kAsk, kFight, kGo}, "++++", "kam", kKanbar);
    const Screen kanbarTrades = shows({kLook, kAsk, kGiveSword, kGo}, "++++", "kam", kKanbar);
    const Screen kaqCalm = shows({kLook, kAsk, "", kGo}, "++-+", "kq", kKaq);
    const Screen kaqDreamy = shows({kLook, kAsk, "", kGo}, "++-+", "kqn", kKaq);
    const Screen nacchoArmed = shows({kLook, kAsk, kFight, kGo}, "++++", "nac", kNaccho);
    // Without his sword the caption kFight stays and only its sign turns to minus, unlike the
    // house, where an unusable button also has an empty caption.
    const Screen nacchoUnarmed = shows({kLook, kAsk, kFight, kGo}, "++-+", "nacn", kNaccho);

    QTest::newRow("opening-first") << state(0, 0, 0, 0) << shows(kBlankCaptions, "----", "noth", kOpening1) << true
                                   << progress(0, 0, 0, 0) << false;
    QTest::newRow("opening-second") << state(1, 0, 0, 0) << keptButtons("ikiru", kOpening2) << true
                                    << progress(1, 0, 0, 0) << false;
    QTest::newRow("house") << state(2, 0, 0, 0) << house << false << progress(2, 0, 0, 0) << false;
    // The flute is offered only when both KaqMoved and GotFlute are 1. The three rows after this
    // each spoil one condition, the last with KaqMoved 2, which does not count as 1 here.
    QTest::newRow("house-flute-and-kaq") << state(2, 1, 1, 1) << flute << false << progress(2, 1, 1, 1) << false;
    QTest::newRow("house-flute-only") << state(2, 0, 1, 1) << house << false << progress(2, 0, 1, 1) << false;
    QTest::newRow("house-kaq-only") << state(2, 1, 1, 0) << house << false << progress(2, 1, 1, 0) << false;
    QTest::newRow("house-kaq-two") << state(2, 2, 1, 1) << house << false << progress(2, 2, 1, 1) << false;
    QTest::newRow("map") << state(9, 0, 0, 0) << shows({kBabon, kKeis, kChiyo, kPake}, "++++", "map", kMap) << false
                         << progress(9, 0, 0, 0) << false;
    QTest::newRow("kaq-calm") << state(10, 0, 0, 0) << kaqCalm << false << progress(10, 0, 0, 0) << false;
    QTest::newRow("kaq-moved") << state(10, 1, 0, 0) << kaqDreamy << false << progress(10, 1, 0, 0) << false;
    // Here any nonzero KaqMoved gives the dreamy picture, so 2 acts like 1, although the house
    // treats the two values differently.
    QTest::newRow("kaq-moved-two") << state(10, 2, 0, 0) << kaqDreamy << false << progress(10, 2, 0, 0) << false;
    QTest::newRow("kaq-speech") << state(11, 0, 0, 0) << keptButtons("kqn", kKaqSpeech) << true
                                << progress(11, 0, 0, 0) << false;
    // The one scene that sets the enabled signs but keeps captions and picture, so neither helper
    // fits and the Screen is spelled out.
    QTest::newRow("kaq-tears") << state(12, 0, 0, 0)
                               << Screen{kBefore.captions, "++-+", kBefore.picture, kKaqTears, false} << false
                               << progress(10, 1, 0, 0) << false;
    QTest::newRow("kanbar-unarmed") << state(20, 0, 0, 0) << kanbarFights << false << progress(20, 0, 0, 0) << false;
    // The trade is offered with GotSword 1 and GotFlute 0. The next two rows show the fight coming
    // back once the flute is owned, and for GotSword 2, which is not taken as having the sword.
    QTest::newRow("kanbar-with-sword") << state(20, 0, 1, 0) << kanbarTrades << false << progress(20, 0, 1, 0)
                                       << false;
    QTest::newRow("kanbar-after-trade") << state(20, 0, 1, 1) << kanbarFights << false << progress(20, 0, 1, 1)
                                        << false;
    QTest::newRow("kanbar-sword-two") << state(20, 0, 2, 0) << kanbarFights << false << progress(20, 0, 2, 0) << false;
    QTest::newRow("game-over") << state(21, 1, 1, 0) << shows(kBlankCaptions, "----", "noth", kGameOver) << false
                               << progress(21, 1, 1, 0) << false;
    // Only the third caption is replaced, turning the trade back into a fight. The other three
    // must still read as in kBefore, which proves the scene did not rewrite them.
    QTest::newRow("flute-given") << state(22, 0, 1, 0)
                                 << Screen{{"甲", "乙", kFight, "丁"}, "++++", kBefore.picture, kFluteGiven, false}
                                 << false << progress(20, 0, 1, 1) << false;
    QTest::newRow("naccho-armed") << state(30, 0, 0, 0) << nacchoArmed << false << progress(30, 0, 0, 0) << false;
    QTest::newRow("naccho-unarmed") << state(30, 0, 1, 0) << nacchoUnarmed << false << progress(30, 0, 1, 0) << false;
    QTest::newRow("naccho-sword-two") << state(30, 0, 2, 0) << nacchoUnarmed << false << progress(30, 0, 2, 0)
                                      << false;
    QTest::newRow("hermit") << state(40, 1, 1, 1) << shows({kLook, kAsk, "", kGo}, "++-+", "sen", kHermit) << false
                            << progress(40, 1, 1, 1) << false;
    // The text index follows the scene number: 41 takes kHermitTalk[0] and 45 takes
    // kHermitTalk[4]. The null picture says that none of these five scenes changes the picture.
    for (std::uint8_t scene = 41; scene <= 45; ++scene)
        QTest::addRow("hermit-%d", scene) << state(scene, 1, 1, 1) << keptButtons(nullptr, kHermitTalk[scene - 41])
                                          << true << progress(scene, 1, 1, 1) << false;
    QTest::newRow("hermit-leaves") << state(46, 1, 1, 1) << keptButtons("home", kHermitLeaves) << true
                                   << progress(46, 1, 1, 1) << false;
    QTest::newRow("credits-start") << state(47, 1, 1, 1) << kBefore << false << progress(47, 1, 1, 1) << true;
    // Numbers with no scene must leave screen, progress and CreditStep untouched. The list takes
    // gaps between the conversations, the first number after the credits, and 255, the largest a
    // std::uint8_t can hold.
    for (const std::uint8_t unscened : {3, 8, 13, 19, 23, 31, 39, 48, 255})
        QTest::addRow("no-scene-%d", unscened) << state(unscened, 1, 0, 1) << kBefore << false
                                               << progress(unscened, 1, 0, 1) << false;
}

void ScenesTest::presentsScene()
{
    QFETCH(GameState, before);
    QFETCH(Screen, shown);
    QFETCH(bool, waits);
    QFETCH(Progress, after);
    QFETCH(bool, creditsStart);

    // Once with nothing waiting and once with a click waiting: a scene sets
    // WaitClick only when its text waits, and never clears it.
    for (const std::uint8_t waitBefore : {0, 1}) {
        // ShowScene changes the state it is given, so each pass needs its own copy of the row's
        // state and a screen starting from kBefore.
        GameState state = before;
        state.WaitClick = waitBefore;
        Screen screen = kBefore;
        screen.apply(story::ShowScene(state));

        // The rows build their screens with creditsRunning false, so the flag is put in here from
        // creditsStart.
        Screen expected = shown;
        expected.creditsRunning = creditsStart;
        QCOMPARE(screen, expected);
        QCOMPARE(int(state.WaitClick), waits ? 1 : int(waitBefore));
        // Compares the Progress part alone, because WaitClick and CreditStep have expectations of
        // their own on the lines around this one.
        QCOMPARE(static_cast<const Progress &>(state), after);
        QCOMPARE(int(state.CreditStep), creditsStart ? 0 : 7);
    }
}

void ScenesTest::continueClick_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("waitClick");
    QTest::addColumn<int>("sceneAfter");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("waitAfter");

    QTest::newRow("opening-on") << 0 << 1 << 1 << kOpening2 << 1;
    QTest::newRow("to-the-house") << 1 << 1 << 2 << kHouse << 0;
    QTest::newRow("to-the-speech") << 10 << 1 << 11 << kKaqSpeech << 1;
    // The click leads from 11 to scene 12, but 12 sends the state back to 10 while it is shown, so
    // the number left afterwards is 10 and not 12.
    QTest::newRow("to-the-tears") << 11 << 1 << 10 << kKaqTears << 0;
    QTest::newRow("to-game-over") << 20 << 1 << 21 << kGameOver << 0;
    // Scene 21 has two meanings, told apart by WaitClick. With a click waiting it leads through 22
    // to the flute and ends at 20; with none it is the game over, which a click does not leave, as
    // a later row checks.
    QTest::newRow("trade-to-the-flute") << 21 << 1 << 20 << kFluteGiven << 0;
    // Scene 39 shows nothing of its own, yet a waiting click there still leads on to 40.
    QTest::newRow("flute-to-the-hermit") << 39 << 1 << 40 << kHermit << 0;
    QTest::newRow("to-the-hermit-talk") << 40 << 1 << 41 << kHermitTalk[0] << 1;
    QTest::newRow("to-the-credits") << 46 << 1 << 47 << kBefore.text << 0;
    // A click waiting where no text waits leads nowhere.
    QTest::newRow("nothing-put-up-there") << 2 << 1 << 2 << kBefore.text << 1;
    QTest::newRow("nothing-waits-opening") << 0 << 0 << 0 << kBefore.text << 0;
    QTest::newRow("nothing-waits-game-over") << 21 << 0 << 21 << kBefore.text << 0;
    QTest::newRow("nothing-waits-credits") << 47 << 0 << 47 << kBefore.text << 0;
}

void ScenesTest::continueClick()
{
    QFETCH(int, scene);
    QFETCH(int, waitClick);
    QFETCH(int, sceneAfter);
    QFETCH(QString, textAfter);
    QFETCH(int, waitAfter);

    // Only the scene is given, so the other progress fields are zero. A row that depended on a
    // flag, such as the trade caption, would need more than this; the checks below look at scene,
    // text and WaitClick only.
    GameState state = at({.Scene = std::uint8_t(scene)}, std::uint8_t(waitClick));
    Screen screen = kBefore;
    screen.apply(story::continueClick(state));

    QCOMPARE(int(state.Scene), sceneAfter);
    QCOMPARE(screen.text, textAfter);
    QCOMPARE(int(state.WaitClick), waitAfter);
}

// Makes a main without an application object, which is enough as nothing here needs an event loop.
// The moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(ScenesTest)
#include "tst_scenes.moc"
