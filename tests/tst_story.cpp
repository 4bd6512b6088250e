/*
 * Plays the story through a real window by mouse clicks and checks after them what the game state
 * and the screen hold. Each test builds its own window in a fresh folder, either walks from the
 * start or puts a chosen state in place, then clicks and compares. Expected results live in
 * tables, so a change of the story's rules means changing rows here as well. Credits are driven by
 * calling the timer's handler directly, which spares the tests five seconds a slide. The last test
 * plays on from a save taken at each place on the road, both in the running window and in a second
 * one that loads it.
 */
#include "program_folder.h"
#include "screen_probe.h"
#include "window/form1.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Start of the reply wherever a character is asked; the rows append a carriage return and the
// answer to it.
const QString kQuestion = QStringLiteral("viza「人はどうして生きているんだい？」");
const QString kGameOver = QStringLiteral("　ゲームオーバーです。ロードするか始めからやり直してください。");
const QString kHappyEnd = QStringLiteral("　　ＨＡＰＰＹ　ＥＮＤ\r　　「47q-@8wn」");

// One thing the player does: click a verb button (1 to 4) or the text (0).
enum Action { Text = 0, Button1 = 1, Button2 = 2, Button3 = 3, Button4 = 4 };

// An action's value doubles as the button's number, so roads can be written as plain lists. A
// click on a disabled button is dropped by Qt, so a road that goes wrong shows up as a state that
// did not change.
void play(Form1 &form, int action)
{
    if (action == Text)
        clickText(form);
    else
        QTest::mouseClick(verbButton(form, action), Qt::LeftButton);
}

// One line for failure messages. CreditStep and the string member are left out, so code that cares
// about those compares them separately.
QString flags(const GameState &state)
{
    return QStringLiteral("scene %1 kaq %2 sword %3 flute %4 blown %5 wait %6")
        .arg(state.Scene)
        .arg(state.KaqMoved)
        .arg(state.GotSword)
        .arg(state.GotFlute)
        .arg(state.FluteBlown)
        .arg(state.WaitClick);
}

// A state in which no click is awaited and no slide has been counted. The arguments follow the
// member order, so at(9, 1, 1, 0, 0) is the map with KaQ heard and the sword in hand, but no
// flute.
GameState at(quint8 scene, quint8 kaq, quint8 sword, quint8 flute, quint8 blown)
{
    return GameState{scene, kaq, sword, flute, blown, 0, 0, QStringLiteral(".vorn")};
}

// A window in a fresh program folder, on the game screen.
struct Game {
    // Must stay above the form: members are built in this order and destroyed in reverse, so the
    // folder exists for as long as the window that uses its path.
    ProgramFolder folder;
    Form1 form{folder.path()};

    Game()
    {
        form.show();
        // A failing QVERIFY would merely return from this constructor and let the test go on with
        // a hidden window; qFatal ends the run.
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("window not exposed");
        trigger(form, "idstr");
    }

    // Presents a scene as if the story had led there.
    void enter(const GameState &state)
    {
        // gameState() gives the form's own state, so this replaces all of it, WaitClick and
        // CreditStep included. ShowScene must come after, since it draws from that state and sets
        // the buttons that the next click needs. For scene 47 it also starts the credits.
        form.gameState() = state;
        form.ShowScene();
    }
};

// Plays on from wherever the game is, as a player who knows the road would,
// until the credits have rolled; false when the road is lost.
bool playToTheEnd(Form1 &form)
{
    // The whole story takes 26 actions, so 100 is ample from anywhere on it; the limit ends the
    // loop when clicks no longer lead on.
    for (int step = 0; step < 100; ++step) {
        // A reference, not a copy: the loops below see what each click or tick changed.
        const GameState &state = form.gameState();
        // The story is over and just the credits are left. If they have already run, the timer is
        // inactive, the inner loop is skipped and CreditStep is still 10.
        if (state.Scene == 47 && state.WaitClick == 0) {
            while (creditsTimer(form)->isActive())
                form.Timer1_Timer();
            return state.CreditStep == 10;
        }
        // The text is the sole way on while a reply waits for a click, and in the opening scenes 0
        // and 1. This has to come before the switch: a waiting scene 10, for example, has its
        // buttons disabled.
        if (state.WaitClick == 1 || state.Scene <= 1) {
            play(form, Text);
            continue;
        }
        switch (state.Scene) {
        case 2:
            // The flute can be blown when it is owned and KaQ was heard; until then the house
            // offers nothing but the way to the map.
            play(form, state.GotFlute == 1 && state.KaqMoved == 1 ? Button2 : Button4);
            break;
        case 9:
            // One errand at a time: KaQ, then Naccho for the sword, then Kanbar for the flute,
            // then home. With KaQ heard and the sword won but no flute, the first two tests fail
            // and Button3 leads to Kanbar. After the flute was blown, Button1 leads to the hermit
            // instead of the house.
            play(form, state.KaqMoved == 0   ? Button2
                       : state.GotSword == 0 ? Button4
                       : state.GotFlute == 0 ? Button3
                                             : Button1);
            break;
        case 10:
            play(form, state.KaqMoved == 0 ? Button2 : Button4);
            break;
        case 20:
            // Button3 is the trade only with a sword and no flute. In other cases it is a fight
            // that ends the game, so the player leaves.
            play(form, state.GotSword == 1 && state.GotFlute == 0 ? Button3 : Button4);
            break;
        case 30:
            // The sword is given once; afterwards Button3 is disabled here and the way on is the
            // map.
            play(form, state.GotSword == 0 ? Button3 : Button4);
            break;
        case 40:
            play(form, Button2);
            break;
        default:
            // No move is known from here, as in scene 21 with no click awaited, where a lost game
            // ends.
            return false;
        }
    }
    return false;
}

} // namespace

class StoryTest : public QObject {
    Q_OBJECT

private slots:
    void shortestWholePlay();
    void verbCells_data();
    void verbCells();
    void gameOverRoads_data();
    void gameOverRoads();
    void ordersTheStoryAllows();
    void handlersDoNothing_data();
    void handlersDoNothing();
    void creditsGoOnWithoutPictures();
    void enteringAGameStopsTheRoll_data();
    void enteringAGameStopsTheRoll();
    void saveAnywhereAndPlayOn_data();
    void saveAnywhereAndPlayOn();
};

void StoryTest::shortestWholePlay()
{
    // The action comes first, the rest is what must hold after it. In enabled each character
    // stands for one button, so "+--+" means that 1 and 4 can be clicked.
    struct Step {
        int action;
        const char *picture;
        const char *text; // the text's start
        GameState after;
        const char *enabled;
    };
    // The opening, KaQ, the sword, the trade for the flute, home, then the hermit up to the
    // credits. KaqMoved and GotFlute change on the text click after the reply, not on the button
    // click that brought the reply up.
    const Step road[] = {
        {Text, "ikiru", "　生きる意味を探しに行こう。", at(1, 0, 0, 0, 0), "----"},
        {Text, "home", "　vizaの家の前だ。", at(2, 0, 0, 0, 0), "+--+"},
        {Button4, "map", "　どこに行きますか？", at(9, 0, 0, 0, 0), "++++"},
        {Button2, "kq", "　カＱがいる。", at(10, 0, 0, 0, 0), "++-+"},
        {Button2, "kq", "viza「人はどうして", at(10, 0, 0, 0, 0), "----"},
        {Text, "kqn", "カＱ「生物の存続は", at(11, 0, 0, 0, 0), "----"},
        {Text, "kqn", "　自分の言葉に感動して", at(10, 1, 0, 0, 0), "++-+"},
        {Button4, "map", "　どこに行きますか？", at(9, 1, 0, 0, 0), "++++"},
        {Button4, "nac", "　ナッチョがいる。", at(30, 1, 0, 0, 0), "++++"},
        {Button3, "nacn", "ナッチョ「みどころのある奴だ。", at(30, 1, 1, 0, 0), "++-+"},
        {Button4, "map", "　どこに行きますか？", at(9, 1, 1, 0, 0), "++++"},
        {Button3, "kam", "　カンバーがいる。", at(20, 1, 1, 0, 0), "++++"},
        {Button3, "kam", "カンバー「いい剣だ。", at(21, 1, 1, 0, 0), "----"},
        {Text, "kam", "カンバー「これをバボンの谷で", at(20, 1, 1, 1, 0), "++++"},
        {Button4, "map", "　どこに行きますか？", at(9, 1, 1, 1, 0), "++++"},
        {Button1, "home", "　vizaの家の前だ。", at(2, 1, 1, 1, 0), "+++-+" + 1},
        {Button2, "home", "　vizaは笛を吹いた。▼", at(39, 1, 1, 1, 1), "----"},
        {Text, "sen", "　仙人が現れた。", at(40, 1, 1, 1, 1), "++-+"},
        {Button2, "sen", "viza「人はどうして", at(40, 1, 1, 1, 1), "----"},
        {Text, "sen", "仙人「生物は生まれた", at(41, 1, 1, 1, 1), "----"},
        {Text, "sen", "仙人「人間が他の生物と", at(42, 1, 1, 1, 1), "----"},
        {Text, "sen", "仙人「その苦しみを", at(43, 1, 1, 1, 1), "----"},
        {Text, "sen", "仙人「おぬしがわしに", at(44, 1, 1, 1, 1), "----"},
        {Text, "sen", "仙人「彼らも、", at(45, 1, 1, 1, 1), "----"},
        {Text, "home", "　仙人は去っていきました。", at(46, 1, 1, 1, 1), "----"},
        {Text, "home", "　仙人は去っていきました。", at(47, 1, 1, 1, 1), "----"},
    };
    // saveAnywhereAndPlayOn repeats these 26 actions in a list of its own; a change of the road
    // has to be made in both.
    QCOMPARE(std::size(road), std::size_t(26));

    Game game;
    for (std::size_t i = 0; i < std::size(road); ++i) {
        const Step &step = road[i];
        play(game.form, step.action);
        const ScreenProbe screen = ScreenProbe::of(game.form);
        // A copy, because the table leaves WaitClick at 0 and the value to expect is worked out
        // from the text on screen.
        GameState expected = step.after;
        // A text that ends in "▼" waits, but for scene 46's, which stays up
        // while the credits start.
        expected.WaitClick = screen.text.endsWith(u'▼') && expected.Scene != 47 ? 1 : 0;
        // Everything goes into one string so that a failure names the step and shows all
        // differences at once. The screen's text is cut to the length of the expected start,
        // counted in QString characters because the table holds UTF-8 bytes.
        const QString seen = QStringLiteral("step %1: %2 %3 %4 %5")
                                 .arg(i + 1)
                                 .arg(flags(game.form.gameState()), screen.picture, screen.enabled,
                                      screen.text.left(QString::fromUtf8(step.text).size()));
        const QString wanted = QStringLiteral("step %1: %2 %3 %4 %5")
                                   .arg(i + 1)
                                   .arg(flags(expected), QString::fromLatin1(step.picture),
                                        QString::fromLatin1(step.enabled), QString::fromUtf8(step.text));
        QCOMPARE(seen, wanted);
    }
    QCOMPARE(ScreenProbe::of(game.form).captions, QStringList({"", "", "", ""}));
    // Reaching scene 47 starts the timer but shows no slide yet: the farewell text stays until the
    // first tick, so CreditStep is still 0.
    QVERIFY(creditsTimer(game.form)->isActive());
    QCOMPARE(creditsTimer(game.form)->interval(), 5000);
    QCOMPARE(int(game.form.gameState().CreditStep), 0);

    // One slide a tick, in this order: tick 1 shows the first entry and leaves CreditStep at 1,
    // tick 10 shows the last and leaves it at 10.
    const std::pair<const char *, const char *> slides[] = {
        {"ikiru", "原作　　ユール・ペトラッキ"},
        {"home", "シナリオ　　ハリソン岡"},
        {"map", "構成　　ドミノ岡"},
        {"kq", "イラスト　　マルコ岡"},
        {"kqn", "作画原案　　トレア・ミゼルヌ"},
        {"nac", "プログラム　　ペペ岡"},
        {"kam", "デバック　　ティト岡"},
        {"kamk", "チームリーダー　　カルロ岡\r　　　　　　　　　（Ｃ．Ｏｋａ）"},
        {"sen", "企画・制作　　Quenz PROJECT"},
        {"noth", "　　ＨＡＰＰＹ　ＥＮＤ\r　　「47q-@8wn」"},
    };
    // A copy taken before the first tick, to compare the story's flags with after the last one.
    const GameState story = game.form.gameState();
    for (std::size_t i = 0; i < std::size(slides); ++i) {
        // Checked before each tick, so together with the check after the loop it pins the stop to
        // the tenth tick, neither earlier nor later.
        QVERIFY(creditsTimer(game.form)->isActive());
        game.form.Timer1_Timer();
        const ScreenProbe screen = ScreenProbe::of(game.form);
        QCOMPARE(screen.picture, QString::fromLatin1(slides[i].first));
        QCOMPARE(screen.text, QString::fromUtf8(slides[i].second));
        QCOMPARE(screen.enabled, QStringLiteral("----"));
        QCOMPARE(int(game.form.gameState().CreditStep), int(i + 1));
    }
    QVERIFY(!creditsTimer(game.form)->isActive());
    QCOMPARE(int(game.form.gameState().CreditStep), 10);
    // The slides touched nothing of the story; a late tick only counts.
    GameState expected = story;
    expected.CreditStep = 10;
    QCOMPARE(game.form.gameState(), expected);
    // The handler is called though the timer has stopped. The count goes to 11, and the last slide
    // must stay as it is.
    game.form.Timer1_Timer();
    QCOMPARE(ScreenProbe::of(game.form).text, kHappyEnd);
    QCOMPARE(int(game.form.gameState().CreditStep), 11);
    play(game.form, Text);
    QCOMPARE(ScreenProbe::of(game.form).text, kHappyEnd);
}

// Each row is one click: the state before, the button, then the state and the full screen that
// must follow. The look rows leave the state untouched; the others show which replies wait for a
// click and which leave the buttons usable.
void StoryTest::verbCells_data()
{
    QTest::addColumn<GameState>("before");
    QTest::addColumn<int>("button");
    QTest::addColumn<GameState>("after");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QStringList>("captions");

    // Both helpers take the state by value, so the named states below stay unchanged and can be
    // reused in many rows.
    const auto waiting = [](GameState state) {
        state.WaitClick = 1;
        return state;
    };
    const auto with = [](GameState state, quint8 scene) {
        state.Scene = scene;
        return state;
    };
    const GameState house = at(2, 0, 0, 0, 0);
    const GameState houseReady = at(2, 1, 1, 1, 0);
    const GameState kaq = at(10, 0, 0, 0, 0);
    const GameState kaqMoved = at(10, 1, 0, 0, 0);
    // Flags are not handled alike when they hold 2. For KaQ it counts as moved, while a sword of 2
    // is no sword to Kanbar and a flute blown of 2 does not bring the hermit.
    const GameState kaqMovedTwo = at(10, 2, 0, 0, 0);
    const GameState kanbar = at(20, 1, 0, 0, 0);
    const GameState kanbarSword = at(20, 1, 1, 0, 0);
    const GameState kanbarTraded = at(20, 1, 1, 1, 0);
    const GameState naccho = at(30, 0, 0, 0, 0);
    const GameState nacchoGave = at(30, 0, 1, 0, 0);
    const GameState hermit = at(40, 1, 1, 1, 1);
    const QStringList houseCaptions{"見る", "", "", "移動"};
    const QStringList placeCaptions{"見る", "聞く", "", "移動"};
    const QStringList fightCaptions{"見る", "聞く", "戦う", "移動"};

    QTest::newRow("look-house") << house << 1 << house << "　ここはバボン谷です。" << "home" << "+--+" << houseCaptions;
    QTest::newRow("look-kaq") << kaq << 1 << kaq
                              << "　カＱは詩人で、美しい言葉が好きです。彼なら生きる意味を知っているかもしれません。"
                              << "kq" << "++-+" << placeCaptions;
    QTest::newRow("look-kaq-moved") << kaqMoved << 1 << kaqMoved << "　現在、別の世界に行っています。\r放っておきましょう。"
                                    << "kqn" << "++-+" << placeCaptions;
    QTest::newRow("look-kaq-moved-two") << kaqMovedTwo << 1 << kaqMovedTwo
                                        << "　現在、別の世界に行っています。\r放っておきましょう。" << "kqn" << "++-+"
                                        << placeCaptions;
    QTest::newRow("look-kanbar") << kanbar << 1 << kanbar << "　カンバーは荒くれものです。" << "kam" << "++++"
                                 << fightCaptions;
    QTest::newRow("look-naccho") << naccho << 1 << naccho << "　ナッチョは歴戦の戦士で落ち着いています。" << "nac"
                                 << "++++" << fightCaptions;
    QTest::newRow("look-hermit") << hermit << 1 << hermit << "　仙人には深い知識があります。" << "sen" << "++-+"
                                 << placeCaptions;
    // The buttons are disabled while the reply waits, but their captions stay as they were at the
    // house.
    QTest::newRow("blow-flute") << houseReady << 2 << waiting(at(39, 1, 1, 1, 1)) << "　vizaは笛を吹いた。▼" << "home"
                                << "----" << QStringList{"見る", "笛を吹く", "", "移動"};
    // The scene remains 10 while the reply waits; the next click on the text moves it to 11, and
    // the one after that back to 10 with KaqMoved set.
    QTest::newRow("ask-kaq") << kaq << 2 << waiting(kaq) << kQuestion + "\rカＱ「人は愛するために生きているんだよ」▼"
                             << "kq" << "----" << placeCaptions;
    QTest::newRow("ask-kaq-moved") << kaqMoved << 2 << kaqMoved
                                   << "カＱ「ヴァリョーシンが言いたかったのはつまり、・・・」\r　話になりません。" << "kqn"
                                   << "++-+" << placeCaptions;
    QTest::newRow("ask-kaq-moved-two") << kaqMovedTwo << 2 << kaqMovedTwo
                                       << "カＱ「ヴァリョーシンが言いたかったのはつまり、・・・」\r　話になりません。"
                                       << "kqn" << "++-+" << placeCaptions;
    QTest::newRow("ask-kanbar") << kanbarSword << 2 << waiting(kanbarSword) << kQuestion + "\rカンバー「生きるな。死ね」▼"
                                << "kamk" << "----" << QStringList{"見る", "聞く", "剣をやる", "移動"};
    QTest::newRow("ask-naccho") << naccho << 2 << naccho << kQuestion + "\rナッチョ「お前はすいかだ」" << "nac" << "++++"
                                << fightCaptions;
    // Unlike the other waiting replies, this one also clears the captions.
    QTest::newRow("ask-hermit") << hermit << 2 << waiting(hermit)
                                << kQuestion + "\r仙人「それはな、『人はどうして生きるか』を考えるためじゃ」▼" << "sen"
                                << "----" << QStringList{"", "", "", ""};
    // The scene is already 21 but GotFlute is still 0; the text click that follows sets it and
    // returns to 20. A lost game also ends in scene 21, so the scene number alone does not tell
    // the two apart.
    QTest::newRow("hand-over-sword") << kanbarSword << 3 << waiting(with(kanbarSword, 21))
                                     << "カンバー「いい剣だ。お前にこの笛をやろう」▼" << "kam" << "----"
                                     << QStringList{"見る", "聞く", "剣をやる", "移動"};
    QTest::newRow("fight-kanbar-unarmed") << kanbar << 3 << waiting(kanbar) << "カンバー「丸腰で俺に勝てると思うのか」▼"
                                          << "kamk" << "----" << fightCaptions;
    // GotSword stays 1 after the trade. Owning the flute is what shows that the sword is gone, so
    // this counts as unarmed.
    QTest::newRow("fight-kanbar-traded") << kanbarTraded << 3 << waiting(kanbarTraded)
                                         << "カンバー「丸腰で俺に勝てると思うのか」▼" << "kamk" << "----" << fightCaptions;
    QTest::newRow("fight-kanbar-sword-two") << at(20, 1, 2, 0, 0) << 3 << waiting(at(20, 1, 2, 0, 0))
                                            << "カンバー「丸腰で俺に勝てると思うのか」▼" << "kamk" << "----"
                                            << fightCaptions;
    QTest::newRow("win-sword") << naccho << 3 << nacchoGave << "ナッチョ「みどころのある奴だ。俺の剣をやろう」\r剣を手に入れた。"
                               << "nacn" << "++-+" << fightCaptions;
    // Button 3 is disabled once the sword was given, yet it keeps its caption.
    QTest::newRow("ask-naccho-unarmed") << nacchoGave << 2 << nacchoGave << kQuestion + "\rナッチョ「お前はすいかだ」"
                                        << "nacn" << "++-+" << fightCaptions;

    const QStringList mapCaptions{"バボン谷", "ケイス港", "チヨ山", "パケ草原"};
    const QString mapText = QStringLiteral("　どこに行きますか？");
    // Button 4 leads to the map from all five places and changes nothing but the scene.
    for (const GameState &from : {house, kaq, kanbar, naccho, hermit})
        QTest::addRow("map-from-%d", from.Scene) << from << 4 << with(from, 9) << mapText << "map" << "++++" << mapCaptions;
    // The pointer is moved on by one character before it is streamed, so the expected value is
    // "++-+".
    QTest::newRow("to-house") << at(9, 1, 1, 1, 0) << 1 << at(2, 1, 1, 1, 0) << "　vizaの家の前だ。" << "home" << "+++-+" + 1
                              << QStringList{"見る", "笛を吹く", "", "移動"};
    QTest::newRow("to-house-blown-two") << at(9, 0, 0, 0, 2) << 1 << at(2, 0, 0, 0, 2) << "　vizaの家の前だ。" << "home"
                                        << "+--+" << houseCaptions;
    // The same button as to the house: with FluteBlown at 1 the click goes straight to scene 40
    // and the house is not shown.
    QTest::newRow("to-hermit") << at(9, 1, 1, 1, 1) << 1 << hermit << "　仙人が現れた。" << "sen" << "++-+" << placeCaptions;
    QTest::newRow("to-kaq") << at(9, 0, 0, 0, 0) << 2 << kaq << "　カＱがいる。" << "kq" << "++-+" << placeCaptions;
    QTest::newRow("to-kanbar") << at(9, 1, 1, 0, 0) << 3 << kanbarSword << "　カンバーがいる。" << "kam" << "++++"
                               << QStringList{"見る", "聞く", "剣をやる", "移動"};
    QTest::newRow("to-naccho") << at(9, 0, 0, 0, 0) << 4 << naccho << "　ナッチョがいる。" << "nac" << "++++"
                               << fightCaptions;
}

void StoryTest::verbCells()
{
    QFETCH(GameState, before);
    QFETCH(int, button);
    QFETCH(GameState, after);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QFETCH(QString, enabled);
    QFETCH(QStringList, captions);

    Game game;
    // Entering through ShowScene gives the buttons the look the player would see, so the click
    // tests both that the button is enabled and what its handler does.
    game.enter(before);
    play(game.form, button);
    QCOMPARE(game.form.gameState(), after);
    QCOMPARE(ScreenProbe::of(game.form), (ScreenProbe{captions, enabled, picture, text}));
}

// Three ways to lose at Kanbar. Each leaves the scene at 20 with a reply waiting, and it takes one
// more click to see the end.
void StoryTest::gameOverRoads_data()
{
    QTest::addColumn<GameState>("atKanbar");
    QTest::addColumn<int>("button");
    QTest::newRow("ask") << at(20, 1, 1, 0, 0) << 2;
    QTest::newRow("fight-without-sword") << at(20, 1, 0, 0, 0) << 3;
    QTest::newRow("fight-after-trade") << at(20, 1, 1, 1, 0) << 3;
}

void StoryTest::gameOverRoads()
{
    QFETCH(GameState, atKanbar);
    QFETCH(int, button);

    Game game;
    game.enter(atKanbar);
    play(game.form, button);
    play(game.form, Text);
    const ScreenProbe over{{"", "", "", ""}, "----", "noth", kGameOver};
    QCOMPARE(ScreenProbe::of(game.form), over);
    QCOMPARE(int(game.form.gameState().Scene), 21);
    // The trade also passes through scene 21, so this makes sure that losing there does not hand
    // out the flute.
    QCOMPARE(int(game.form.gameState().GotFlute), int(atKanbar.GotFlute));
    // A lost game has no way on: neither further clicks on the text nor the disabled buttons may
    // change the screen or the scene.
    for (int action : {Text, Text, Button1, Button2, Button3, Button4})
        play(game.form, action);
    QCOMPARE(ScreenProbe::of(game.form), over);
    QCOMPARE(int(game.form.gameState().Scene), 21);
}

void StoryTest::ordersTheStoryAllows()
{
    Game game;
    // Naccho first, then the trade, then KaQ after it, then home.
    game.enter(at(9, 0, 0, 0, 0));
    // To Naccho, win the sword, to the map, to Kanbar, trade, take the flute, to the map, home.
    // KaQ was left out, so KaqMoved is still 0 and the flute cannot be used yet.
    for (int action : {Button4, Button3, Button4, Button3, Button3, Text, Button4, Button1})
        play(game.form, action);
    QCOMPARE(game.form.gameState(), at(2, 0, 1, 1, 0));
    QVERIFY2(!verbButton(game.form, 2)->isEnabled(), "no flute before KaQ was heard");
    QCOMPARE(verbButton(game.form, 2)->text(), QString());

    // To the map, to KaQ, ask, two clicks through the replies, to the map, home. Hearing KaQ was
    // the one thing missing, so the second button now has its caption and is enabled.
    for (int action : {Button4, Button2, Button2, Text, Text, Button4, Button1})
        play(game.form, action);
    QCOMPARE(game.form.gameState(), at(2, 1, 1, 1, 0));
    QCOMPARE(verbButton(game.form, 2)->text(), QStringLiteral("笛を吹く"));
    QVERIFY(verbButton(game.form, 2)->isEnabled());

    // Once the flute was blown, home is where the hermit is, and back to the map.
    for (int action : {Button2, Text, Button4})
        play(game.form, action);
    QCOMPARE(game.form.gameState(), at(9, 1, 1, 1, 1));
    play(game.form, Button1);
    QCOMPARE(game.form.gameState(), at(40, 1, 1, 1, 1));
    QCOMPARE(ScreenProbe::of(game.form).picture, QStringLiteral("sen"));
    play(game.form, Button4);
    QCOMPARE(int(game.form.gameState().Scene), 9);

    // KaQ before Naccho works as well: both orders reach the flute.
    Game other;
    other.enter(at(9, 0, 0, 0, 0));
    for (int action : {Button2, Button2, Text, Text, Button4, Button4, Button3, Button4, Button3, Button3, Text,
                       Button4, Button1})
        play(other.form, action);
    QCOMPARE(other.form.gameState(), at(2, 1, 1, 1, 0));
    QCOMPARE(verbButton(other.form, 2)->text(), QStringLiteral("笛を吹く"));
}

// The first loop takes the scenes where no verb applies, with all four buttons, which gives 48
// rows. The second adds the empty third button of the house, KaQ and the hermit.
void StoryTest::handlersDoNothing_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("button");
    for (const int scene : {0, 1, 11, 21, 39, 41, 42, 43, 44, 45, 46, 47})
        for (int button = 1; button <= 4; ++button)
            QTest::addRow("scene-%d-button-%d", scene, button) << scene << button;
    for (const int scene : {2, 10, 40})
        QTest::addRow("scene-%d-button-3", scene) << scene << 3;
}

void StoryTest::handlersDoNothing()
{
    QFETCH(int, scene);
    QFETCH(int, button);

    Game game;
    // Every button enabled and captioned, so only the handler can refuse.
    ScreenProbe::put(game.form, ScreenProbe{{"甲", "乙", "丙", "丁"}, "++++", "map", "前の文"});
    // Set directly and not through enter(), because ShowScene would redraw the screen prepared
    // above. WaitClick and CreditStep are not 0, so a handler that resets them is caught as well.
    game.form.gameState() = GameState{quint8(scene), 1, 1, 0, 1, 1, 3, QStringLiteral(".vorn")};
    const GameState before = game.form.gameState();
    const ScreenProbe screen = ScreenProbe::of(game.form);

    play(game.form, button);

    QCOMPARE(game.form.gameState(), before);
    QCOMPARE(ScreenProbe::of(game.form), screen);
}

void StoryTest::creditsGoOnWithoutPictures()
{
    Game game;
    // Removed after the window has opened, so the roll meets the missing files when it comes to
    // show its slides.
    for (const QString &name : ProgramFolder::kPictureNames)
        game.folder.removePicture(name);
    // The roll must count its ten ticks, stop and end on the last text even though no picture can
    // be read.
    game.enter(at(47, 1, 1, 1, 1));
    for (int tick = 0; tick < 10; ++tick)
        game.form.Timer1_Timer();
    QVERIFY(!creditsTimer(game.form)->isActive());
    QCOMPARE(int(game.form.gameState().CreditStep), 10);
    QCOMPARE(ScreenProbe::of(game.form).text, kHappyEnd);
}

void StoryTest::enteringAGameStopsTheRoll_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("picture");
    QTest::newRow("start-over") << "idstr" << "noth";
    QTest::newRow("load") << "idload" << "nac";
}

void StoryTest::enteringAGameStopsTheRoll()
{
    QFETCH(QString, action);
    QFETCH(QString, picture);

    Game game;
    // The first value is the scene, so loading must show Naccho's picture. The blanks around the
    // numbers and the CR LF line ends must not disturb the reading.
    game.folder.writeSaveFile(" 30 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n");
    game.enter(at(47, 1, 1, 1, 1));
    // Two ticks bring CreditStep to 2 with the timer still running, so the checks for a stopped
    // timer and a count of 0 cannot pass by chance.
    game.form.Timer1_Timer();
    game.form.Timer1_Timer();
    QVERIFY(creditsTimer(game.form)->isActive());

    trigger(game.form, qPrintable(action));
    QVERIFY(!creditsTimer(game.form)->isActive());
    QCOMPARE(int(game.form.gameState().CreditStep), 0);
    QCOMPARE(ScreenProbe::of(game.form).picture, picture);
}

// 0 to 26 actions give 27 rows, from the untouched start to the first moment of scene 47. The last
// two rows save after 4 ticks and after all 10.
void StoryTest::saveAnywhereAndPlayOn_data()
{
    QTest::addColumn<int>("actionsBeforeSave");
    QTest::addColumn<int>("ticksBeforeSave");
    // The road of the whole play, one row for each place on it.
    for (int actions = 0; actions <= 26; ++actions)
        QTest::addRow("after-%d-actions", actions) << actions << 0;
    QTest::newRow("during-the-credits") << 26 << 4;
    QTest::newRow("after-the-credits") << 26 << 10;
}

void StoryTest::saveAnywhereAndPlayOn()
{
    QFETCH(int, actionsBeforeSave);
    QFETCH(int, ticksBeforeSave);
    // The actions of shortestWholePlay in the same order; a row plays the first actionsBeforeSave
    // of them.
    const int road[] = {Text,    Text,    Button4, Button2, Button2, Text,    Text,    Button4, Button4,
                        Button3, Button4, Button3, Button3, Text,    Button4, Button1, Button2, Text,
                        Button2, Text,    Text,    Text,    Text,    Text,    Text,    Text};

    Game game;
    for (int i = 0; i < actionsBeforeSave; ++i)
        play(game.form, road[i]);
    for (int i = 0; i < ticksBeforeSave; ++i)
        game.form.Timer1_Timer();
    // A real copy, so that the comparison after saving would notice if the save changed the
    // running game.
    const GameState beforeSave = game.form.gameState();
    trigger(game.form, "idsave");
    QCOMPARE(game.form.gameState(), beforeSave);

    // The running game plays on to its end after the Save...
    QVERIFY(playToTheEnd(game.form));
    QCOMPARE(ScreenProbe::of(game.form).text, kHappyEnd);

    // ...and so does the saved one, in a new start of the program.
    Form1 resumed(game.folder.path());
    trigger(resumed, "idload");
    QVERIFY(playToTheEnd(resumed));
    QCOMPARE(ScreenProbe::of(resumed).text, kHappyEnd);
}

// Q_OBJECT stands in a source file here, so the moc output has to be included after the class for
// the slots to be found.
QTEST_MAIN(StoryTest)
#include "tst_story.moc"
