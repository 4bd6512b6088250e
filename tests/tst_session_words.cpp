// What the session says beyond the screen: the title's line, the screen
// again, the confirmations and the history of the texts shown.
#include "golden_texts.h"
#include "road.h"
#include "story/game.h"
#include "story/pictures.h"

#include <QTest>

using namespace golden;

// Plays the story session directly, with no window, and compares its answers and its history with
// golden texts. The row-driven tests bring a fresh game to a point, by playedFor() or by start()
// and startOver(), then check which parts of an Answer are filled and which stay empty, or what
// the history lists. Expected texts are QStrings while the session speaks UTF-8 std::string, so
// the utf8 and fromUtf8 helpers convert between them. Notice is declared a metatype because rows
// carry it as a column.
Q_DECLARE_METATYPE(story::Notice)

namespace {

std::string utf8(const QString &text) { return text.toStdString(); }
QString fromUtf8(const std::string &text) { return QString::fromStdString(text); }
std::string description(const char *picture) { return std::string(story::pictureDescription(picture)); }

std::vector<std::string> utf8(const QStringList &texts)
{
    std::vector<std::string> converted;
    for (const QString &text : texts)
        converted.push_back(utf8(text));
    return converted;
}

QStringList fromUtf8(const std::vector<std::string> &texts)
{
    QStringList converted;
    for (const std::string &text : texts)
        converted << fromUtf8(text);
    return converted;
}

// Each text of the history in the story's form, its lines a carriage return apart.
QStringList fromUtf8(const std::vector<story::Lines> &texts)
{
    QStringList converted;
    for (const story::Lines &lines : texts)
        converted << fromUtf8(lines).join(u'\r');
    return converted;
}

// A game started over and played on the shortest road for steps actions.
story::Game playedFor(std::size_t steps)
{
    story::Game game;
    // start() yields the title and startOver() the first opening text, so 0 steps leave that text
    // on screen.
    game.start();
    game.startOver();
    // An action that stands for a button is played as that verb, any other as the click that moves
    // a waiting text on. at() throws if steps runs past the road's end.
    for (std::size_t i = 0; i < steps; ++i) {
        const Action action = shortestRoad().at(i).action;
        if (const std::optional<story::Button> button = buttonOf(action))
            game.verb(*button);
        else
            game.continueClick();
    }
    return game;
}

} // namespace

class SessionWordsTest : public QObject {
    Q_OBJECT

private slots:
    void titleTellsHowToBegin();
    void repeatSaysTheScreenAgain_data();
    void repeatSaysTheScreenAgain();
    void confirmations_data();
    void confirmations();
    void history_data();
    void history();
    void historyKeepsTheLatestOfALongPlay();
};

void SessionWordsTest::titleTellsHowToBegin()
{
    story::Game game;
    const story::Answer answer = game.start();
    QVERIFY(answer.notice);
    QCOMPARE(*answer.notice, (story::Notice{description("open"), utf8(kTitleLine), {}}));
    // Before a game there is nothing to copy, and no text in the history.
    QCOMPARE(game.repeat().notice, answer.notice);
    QVERIFY(!game.copy().copy && !game.copy().confirmation);
    // An empty history comes back as one line saying so, not as an empty list.
    QCOMPARE(fromUtf8(game.history()), QStringList{kHistoryEmpty});
}

void SessionWordsTest::repeatSaysTheScreenAgain_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("extra"); // what happens after the steps
    QTest::addColumn<story::Notice>("notice");

    QTest::newRow("house") << 2 << QString() << story::Notice{description("home"), utf8(kHouse), utf8({kLook, kGo})};
    // The picture is described again, though the text that waits did not change it.
    QTest::newRow("waiting-text") << 5 << QString() << story::Notice{description("kq"), utf8(kAskKaq), {}};
    // A confirmation is no notice: the screen comes again.
    QTest::newRow("after-save") << 2 << QStringLiteral("save")
                                << story::Notice{description("home"), utf8(kHouse), utf8({kLook, kGo})};
    QTest::newRow("after-copy") << 3 << QStringLiteral("copy")
                                << story::Notice{description("map"), utf8(kMap), utf8({kBabon, kKeis, kChiyo, kPake})};
}

void SessionWordsTest::repeatSaysTheScreenAgain()
{
    QFETCH(int, steps);
    QFETCH(QString, extra);
    QFETCH(story::Notice, notice);

    story::Game game = playedFor(std::size_t(steps));
    if (extra == QLatin1String("save"))
        game.save();
    else if (extra == QLatin1String("copy"))
        game.copy();
    const story::Shown before = game.shown();
    const story::GameState state = game.state();
    const story::Answer answer = game.repeat();
    QCOMPARE(answer.notice, std::optional<story::Notice>(notice));
    QVERIFY(!answer.save && !answer.update.text && !answer.confirmation);
    QVERIFY(game.shown() == before);
    QVERIFY(static_cast<const Progress &>(game.state()) == state && game.state().WaitClick == state.WaitClick);
}

void SessionWordsTest::confirmations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("confirmation");

    QTest::newRow("save") << "save" << true << true << QString() << kSaved;
    // Closing saves as Save does, but nobody is left to hear it.
    QTest::newRow("close") << "close" << true << true << QString() << QString();
    QTest::newRow("save-before-any-game") << "save" << false << false << QString() << QString();
    // The copy keeps the waiting mark, which the history drops. CR turns into LF here as in the
    // check, so the row fits either kind of break.
    QTest::newRow("copy") << "copy" << true << false << QString(kOpening1).replace(u'\r', u'\n') << kCopied;
}

void SessionWordsTest::confirmations()
{
    QFETCH(QString, operation);
    QFETCH(bool, started);
    QFETCH(bool, writes);
    QFETCH(QString, copied);
    QFETCH(QString, confirmation);

    story::Game game;
    game.start();
    if (started)
        game.startOver();
    // Any word but save and close ends in copy(), so a new operation needs a branch of its own
    // here.
    const story::Answer answer = operation == QLatin1String("save")    ? game.save()
                                 : operation == QLatin1String("close") ? game.close()
                                                                       : game.copy();
    QCOMPARE(answer.save.has_value(), writes);
    // The clipboard takes the text as the session keeps it, line breaks and all.
    QCOMPARE(answer.copy ? fromUtf8(*answer.copy).replace(u'\r', u'\n') : QString(), copied);
    QCOMPARE(answer.confirmation ? fromUtf8(*answer.confirmation) : QString(), confirmation);
    // Nothing shows: the screen and what a screen reader last heard stay.
    QVERIFY(!answer.notice && !answer.message && answer.update == story::ScreenUpdate{});
}

void SessionWordsTest::history_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("looks"); // then 見る so many times, at the house
    QTest::addColumn<QStringList>("lines");

    const QString opening1 = kOpening1.chopped(2); // without " ▼"
    const QString opening2 = kOpening2.chopped(2);
    QTest::newRow("opening-without-its-mark") << 0 << 0 << QStringList{opening1};
    QTest::newRow("newest-last") << 2 << 0 << QStringList{opening1, opening2, kHouse};
    // Two steps reach the house and two looks add the same text twice: equal neighbours are not
    // merged.
    QTest::newRow("each-showing-once") << 2 << 2 << QStringList{opening1, opening2, kHouse, kLookHouse, kLookHouse};
    // Steps 0 to 6 show seven texts. The last two lose one character with their mark, where the
    // openings lose two.
    QTest::newRow("speech-without-its-mark")
        << 6 << 0 << QStringList{opening1, opening2, kHouse, kMap, kKaq, kAskKaq.chopped(1), kKaqSpeech.chopped(1)};
}

void SessionWordsTest::history()
{
    QFETCH(int, steps);
    QFETCH(int, looks);
    QFETCH(QStringList, lines);

    story::Game game = playedFor(std::size_t(steps));
    // Looking leaves the game at the house, so each Command1 shows kLookHouse again.
    for (int i = 0; i < looks; ++i)
        game.verb(story::Button::Command1);
    QCOMPARE(fromUtf8(game.history()), lines);
}

void SessionWordsTest::historyKeepsTheLatestOfALongPlay()
{
    story::Game game = playedFor(2);
    for (int i = 0; i < 1000; ++i)
        game.verb(story::Button::Command1);
    // Command4 leaves for the map: 3 texts up to the house, 1000 looks and this one make 1004.
    game.verb(story::Button::Command4);
    const QStringList lines = fromUtf8(game.history());
    QVERIFY2(lines.size() < 1000, "a long play keeps a bounded history");
    QCOMPARE(lines.last(), kMap);
    // With fewer than 1000 of the 1004 texts left, the openings and the house must be gone, and a
    // look comes first.
    QCOMPARE(lines.first(), kLookHouse);
}

QTEST_APPLESS_MAIN(SessionWordsTest)
#include "tst_session_words.moc"
