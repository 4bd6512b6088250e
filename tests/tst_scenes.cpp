#include "program_folder.h"
#include "screen_probe.h"
#include "window/form1.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

const QString kSpeech = QStringLiteral("カＱ「生物の存続は子孫の繁栄にある。その子孫の繁栄の根本は、そう、愛なんだよ。"
                                       "神の愛と人の愛は大きく違う。だけど、人の愛は・・・」▼");

// Whatever was on screen before the scene: captions, states and picture that
// no scene sets, so that a kept cell shows as this.
const ScreenProbe kBefore{{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")},
                          QStringLiteral("+-+-"), QStringLiteral("kamk"), QStringLiteral("前の文")};

QStringList captions(const char16_t *c1, const char16_t *c2, const char16_t *c3, const char16_t *c4)
{
    return {QString::fromUtf16(c1), QString::fromUtf16(c2), QString::fromUtf16(c3), QString::fromUtf16(c4)};
}

const QStringList kKeptCaptions = kBefore.captions;
const QStringList kBlankCaptions{QString(), QString(), QString(), QString()};

} // namespace

class ScenesTest : public QObject {
    Q_OBJECT

private slots:
    void presentsScene_data();
    void presentsScene();
    void continueClick_data();
    void continueClick();
};

void ScenesTest::presentsScene_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("kaqMoved");
    QTest::addColumn<int>("gotSword");
    QTest::addColumn<int>("gotFlute");
    QTest::addColumn<ScreenProbe>("shown");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<int>("sceneAfter");
    QTest::addColumn<int>("kaqAfter");
    QTest::addColumn<int>("fluteAfter");
    QTest::addColumn<bool>("creditsStart");

    const QString house = QStringLiteral("　vizaの家の前だ。");
    const ScreenProbe houseScreen{captions(u"見る", u"", u"", u"移動"), "+--+", "home", house};
    const ScreenProbe fluteScreen{captions(u"見る", u"笛を吹く", u"", u"移動"), "++-+", "home", house};
    const ScreenProbe kanbarFights{captions(u"見る", u"聞く", u"戦う", u"移動"), "++++", "kam", "　カンバーがいる。"};
    const ScreenProbe kanbarTrades{captions(u"見る", u"聞く", u"剣をやる", u"移動"), "++++", "kam",
                                   "　カンバーがいる。"};
    const ScreenProbe kaqCalm{captions(u"見る", u"聞く", u"", u"移動"), "++-+", "kq", "　カＱがいる。"};
    ScreenProbe kaqDreamy = kaqCalm;
    kaqDreamy.picture = "kqn";
    const ScreenProbe nacchoArmed{captions(u"見る", u"聞く", u"戦う", u"移動"), "++++", "nac", "　ナッチョがいる。"};
    const ScreenProbe nacchoUnarmed{captions(u"見る", u"聞く", u"戦う", u"移動"), "++-+", "nacn", "　ナッチョがいる。"};
    const auto talk = [](const char *text) { return ScreenProbe{kKeptCaptions, kBefore.enabled, kBefore.picture, text}; };

    // scene, KaqMoved, GotSword, GotFlute | screen | waits | Scene, KaqMoved, GotFlute after | credits
    QTest::newRow("opening-first") << 0 << 0 << 0 << 0
        << ScreenProbe{kBlankCaptions, "----", "noth",
                       "　人は何故生きているのだろう。\r　生きる意味とは何だろう。 ▼"}
        << true << 0 << 0 << 0 << false;
    QTest::newRow("opening-second") << 1 << 0 << 0 << 0
        << ScreenProbe{kKeptCaptions, kBefore.enabled, "ikiru",
                       "　生きる意味を探しに行こう。\r　vizaは人に聞くために出かけました。 ▼"}
        << true << 1 << 0 << 0 << false;
    QTest::newRow("house") << 2 << 0 << 0 << 0 << houseScreen << false << 2 << 0 << 0 << false;
    QTest::newRow("house-flute-and-kaq") << 2 << 1 << 1 << 1 << fluteScreen << false << 2 << 1 << 1 << false;
    QTest::newRow("house-flute-only") << 2 << 0 << 1 << 1 << houseScreen << false << 2 << 0 << 1 << false;
    QTest::newRow("house-kaq-only") << 2 << 1 << 1 << 0 << houseScreen << false << 2 << 1 << 0 << false;
    QTest::newRow("house-kaq-two") << 2 << 2 << 1 << 1 << houseScreen << false << 2 << 2 << 1 << false;
    QTest::newRow("map") << 9 << 0 << 0 << 0
        << ScreenProbe{captions(u"バボン谷", u"ケイス港", u"チヨ山", u"パケ草原"), "++++", "map",
                       "　どこに行きますか？"}
        << false << 9 << 0 << 0 << false;
    QTest::newRow("kaq-calm") << 10 << 0 << 0 << 0 << kaqCalm << false << 10 << 0 << 0 << false;
    QTest::newRow("kaq-moved") << 10 << 1 << 0 << 0 << kaqDreamy << false << 10 << 1 << 0 << false;
    QTest::newRow("kaq-moved-two") << 10 << 2 << 0 << 0 << kaqDreamy << false << 10 << 2 << 0 << false;
    QTest::newRow("kaq-speech") << 11 << 0 << 0 << 0
        << ScreenProbe{kKeptCaptions, kBefore.enabled, "kqn", kSpeech} << true << 11 << 0 << 0 << false;
    QTest::newRow("kaq-tears") << 12 << 0 << 0 << 0
        << ScreenProbe{kKeptCaptions, "++-+", kBefore.picture, "　自分の言葉に感動して泣いてしまいました。"}
        << false << 10 << 1 << 0 << false;
    QTest::newRow("kanbar-unarmed") << 20 << 0 << 0 << 0 << kanbarFights << false << 20 << 0 << 0 << false;
    QTest::newRow("kanbar-with-sword") << 20 << 0 << 1 << 0 << kanbarTrades << false << 20 << 0 << 0 << false;
    QTest::newRow("kanbar-after-trade") << 20 << 0 << 1 << 1 << kanbarFights << false << 20 << 0 << 1 << false;
    QTest::newRow("kanbar-sword-two") << 20 << 0 << 2 << 0 << kanbarFights << false << 20 << 0 << 0 << false;
    QTest::newRow("game-over") << 21 << 1 << 1 << 0
        << ScreenProbe{kBlankCaptions, "----", "noth", "　ゲームオーバーです。ロードするか始めからやり直してください。"}
        << false << 21 << 1 << 0 << false;
    QTest::newRow("flute-given") << 22 << 0 << 1 << 0
        << ScreenProbe{captions(u"甲", u"乙", u"戦う", u"丁"), "++++", kBefore.picture,
                       "カンバー「これをバボンの谷で吹くと仙人が現れることがある」"}
        << false << 20 << 0 << 1 << false;
    QTest::newRow("naccho-armed") << 30 << 0 << 0 << 0 << nacchoArmed << false << 30 << 0 << 0 << false;
    QTest::newRow("naccho-unarmed") << 30 << 0 << 1 << 0 << nacchoUnarmed << false << 30 << 0 << 0 << false;
    QTest::newRow("naccho-sword-two") << 30 << 0 << 2 << 0 << nacchoUnarmed << false << 30 << 0 << 0 << false;
    QTest::newRow("hermit") << 40 << 1 << 1 << 1
        << ScreenProbe{captions(u"見る", u"聞く", u"", u"移動"), "++-+", "sen", "　仙人が現れた。"}
        << false << 40 << 1 << 1 << false;
    QTest::newRow("hermit-41") << 41 << 1 << 1 << 1
        << talk("仙人「生物は生まれた瞬間から死に向かって歩きはじめる。死はどのような生物にも同様に訪れる」▼")
        << true << 41 << 1 << 1 << false;
    QTest::newRow("hermit-42") << 42 << 1 << 1 << 1
        << talk("仙人「人間が他の生物と違うのは、自分の将来の死を理解し、それに苦しむことじゃ」▼")
        << true << 42 << 1 << 1 << false;
    QTest::newRow("hermit-43") << 43 << 1 << 1 << 1
        << talk("仙人「その苦しみを乗り越え、死ぬまでに何が出来るかを考えつづける。"
                "それ自体が人間の生きる目的でありその結論が出る時が死ぬ時じゃ」▼")
        << true << 43 << 1 << 1 << false;
    QTest::newRow("hermit-44") << 44 << 1 << 1 << 1
        << talk("仙人「おぬしがわしに会うまで、様々な人間に話を聞いたはずじゃ。"
                "彼らの意見は何一つ間違っていない。じゃが完璧でもない」▼")
        << true << 44 << 1 << 1 << false;
    QTest::newRow("hermit-45") << 45 << 1 << 1 << 1
        << talk("仙人「彼らも、そしてわしもお前もまだ過程なのじゃ。これからも考えつづけ、悩みつづけろ。"
                "それこそが生きる意味じゃ」▼")
        << true << 45 << 1 << 1 << false;
    QTest::newRow("hermit-leaves") << 46 << 1 << 1 << 1
        << ScreenProbe{kKeptCaptions, kBefore.enabled, "home",
                       "　仙人は去っていきました。そしてvizaは生きる意味を見つけたような気がしました。▼"}
        << true << 46 << 1 << 1 << false;
    QTest::newRow("credits-start") << 47 << 1 << 1 << 1 << kBefore << false << 47 << 1 << 1 << true;
    for (const int unscened : {3, 8, 13, 19, 23, 31, 39, 48, 255})
        QTest::addRow("no-scene-%d", unscened) << unscened << 1 << 0 << 1 << kBefore << false << unscened << 1 << 1
                                                << false;
}

void ScenesTest::presentsScene()
{
    QFETCH(int, scene);
    QFETCH(int, kaqMoved);
    QFETCH(int, gotSword);
    QFETCH(int, gotFlute);
    QFETCH(ScreenProbe, shown);
    QFETCH(bool, waits);
    QFETCH(int, sceneAfter);
    QFETCH(int, kaqAfter);
    QFETCH(int, fluteAfter);
    QFETCH(bool, creditsStart);

    // Once with nothing waiting and once with a click waiting: a scene sets
    // WaitClick only when its text waits, and never clears it.
    for (const quint8 waitBefore : {0, 1}) {
        ProgramFolder folder;
        Form1 form(folder.path());
        form.ShowGameScreen();
        ScreenProbe::put(form, kBefore);
        GameState &state = form.gameState();
        state.Scene = quint8(scene);
        state.KaqMoved = quint8(kaqMoved);
        state.GotSword = quint8(gotSword);
        state.GotFlute = quint8(gotFlute);
        state.FluteBlown = 1;
        state.WaitClick = waitBefore;
        state.CreditStep = 7;

        form.ShowScene();

        QCOMPARE(ScreenProbe::of(form), shown);
        QCOMPARE(int(state.WaitClick), waits ? 1 : int(waitBefore));
        QCOMPARE(int(state.Scene), sceneAfter);
        QCOMPARE(int(state.KaqMoved), kaqAfter);
        QCOMPARE(int(state.GotSword), gotSword);
        QCOMPARE(int(state.GotFlute), fluteAfter);
        QCOMPARE(int(state.FluteBlown), 1);
        const auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
        QCOMPARE(timer->isActive(), creditsStart);
        QCOMPARE(timer->interval(), 5000);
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

    QTest::newRow("opening-on") << 0 << 1 << 1
                                << "　生きる意味を探しに行こう。\r　vizaは人に聞くために出かけました。 ▼" << 1;
    QTest::newRow("to-the-house") << 1 << 1 << 2 << "　vizaの家の前だ。" << 0;
    QTest::newRow("to-the-speech") << 10 << 1 << 11 << kSpeech << 1;
    QTest::newRow("to-the-tears") << 11 << 1 << 10 << "　自分の言葉に感動して泣いてしまいました。" << 0;
    QTest::newRow("to-game-over") << 20 << 1 << 21
                                  << "　ゲームオーバーです。ロードするか始めからやり直してください。" << 0;
    QTest::newRow("to-a-number-without-scene") << 2 << 1 << 3 << "前の文" << 0;
    QTest::newRow("nothing-waits-opening") << 0 << 0 << 0 << "前の文" << 0;
    QTest::newRow("nothing-waits-game-over") << 21 << 0 << 21 << "前の文" << 0;
    QTest::newRow("nothing-waits-credits") << 47 << 0 << 47 << "前の文" << 0;
}

void ScenesTest::continueClick()
{
    QFETCH(int, scene);
    QFETCH(int, waitClick);
    QFETCH(int, sceneAfter);
    QFETCH(QString, textAfter);
    QFETCH(int, waitAfter);

    ProgramFolder folder;
    Form1 form(folder.path());
    form.ShowGameScreen();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ScreenProbe::put(form, kBefore);
    form.gameState().Scene = quint8(scene);
    form.gameState().WaitClick = quint8(waitClick);

    QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("Label1")), Qt::LeftButton, {}, QPoint(190, 50));

    QCOMPARE(int(form.gameState().Scene), sceneAfter);
    QCOMPARE(ScreenProbe::of(form).text, textAfter);
    QCOMPARE(int(form.gameState().WaitClick), waitAfter);
}

QTEST_MAIN(ScenesTest)
#include "tst_scenes.moc"
