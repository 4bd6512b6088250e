/*
 * Drives story::Game without a window through exportSave, importSave and saveRefused, and checks
 * the Answer each returns: bytes to download, a message, a notice, a save to store, a frame and a
 * screen update. SaveRead stands for the outcome of reading the store, either bytes, nothing there
 * or unreadable. Alongside each answer the tests compare the game's own state before and after,
 * because an export, a failed import and a refused save must leave it untouched.
 */
#include "golden_texts.h"
#include "story/game.h"
#include "story/progress_format.h"

#include <QTest>

using story::Answer;
using story::Game;
using story::SaveRead;

// Lets a SaveRead be a column of the export table.
Q_DECLARE_METATYPE(SaveRead)

namespace {

// An absent text becomes a null QString, which compares equal to the QString() that rows use for
// "no message".
QString fromStory(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QString();
}

// Passing the size keeps NUL bytes, so the row of 25 NULs reaches the game as 25 bytes rather than
// as an empty file.
std::string bytesOf(const QByteArray &bytes) { return std::string(bytes.constData(), std::size_t(bytes.size())); }

// A game at Kanbar's place with the sword, entered by Load.
Game gameInProgress()
{
    Game game;
    game.start();
    // Goes through the real encoder and load, so the tests begin from a state the game reached by
    // itself.
    game.load(SaveRead::of(story::encodeProgress({20, 1, 1, 0, 0})));
    return game;
}

} // namespace

// The session's side of a front-end that keeps the save itself, as the
// browser page does: export, import and a refused save.
class SaveTransferTest : public QObject {
    Q_OBJECT

private slots:
    void exportHandsOverTheStoredBytes_data();
    void exportHandsOverTheStoredBytes();
    void importLoadsAsLoadDoes_data();
    void importLoadsAsLoadDoes();
    void importRefusesWhatIsNoSave_data();
    void importRefusesWhatIsNoSave();
    void refusedSaveIsToldOnce();
};

void SaveTransferTest::exportHandsOverTheStoredBytes_data()
{
    QTest::addColumn<SaveRead>("stored");
    QTest::addColumn<QByteArray>("download"); // empty: nothing handed over
    QTest::addColumn<QString>("message");
    const QByteArray fresh(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    QTest::newRow("a-save") << SaveRead::of(bytesOf(fresh)) << fresh << QString();
    // The player's own bytes, whatever they hold: the file is theirs to look at.
    QTest::newRow("not-a-save") << SaveRead::of("garbage") << QByteArray("garbage") << QString();
    QTest::newRow("nothing-stored") << SaveRead::missing() << QByteArray() << golden::kNoSaveBox;
    QTest::newRow("unreadable") << SaveRead::unreadable() << QByteArray() << golden::kUnreadableSaveBox;
}

void SaveTransferTest::exportHandsOverTheStoredBytes()
{
    QFETCH(SaveRead, stored);
    QFETCH(QByteArray, download);
    QFETCH(QString, message);
    Game game = gameInProgress();
    const story::GameState before = game.state();
    const Answer answer = game.exportSave(stored);
    // Checked first, so that a download that should not exist fails here instead of being skipped
    // by the condition below.
    QCOMPARE(answer.download.has_value(), !download.isEmpty());
    if (answer.download)
        QCOMPARE(QByteArray::fromStdString(*answer.download), download);
    QCOMPARE(fromStory(answer.message), message);
    // An export asks for nothing to be stored and redraws nothing; the game in progress carries on
    // where it was.
    QVERIFY(!answer.save);
    QVERIFY(!answer.frame);
    QCOMPARE(game.state(), before);
}

void SaveTransferTest::importLoadsAsLoadDoes_data()
{
    QTest::addColumn<bool>("onTitle");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("crlf-on-title") << true << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
    QTest::newRow("lf-on-title") << true << QByteArray(" 30 \n 1 \n 0 \n 0 \n 0 \n");
    QTest::newRow("crlf-in-a-game") << false << QByteArray(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
}

void SaveTransferTest::importLoadsAsLoadDoes()
{
    QFETCH(bool, onTitle);
    QFETCH(QByteArray, bytes);
    // Two separate games brought to the same point, one to import and one to load. A plain Game()
    // still has to be started below, whereas gameInProgress() has already done so.
    Game imported = onTitle ? Game() : gameInProgress();
    Game loaded = onTitle ? Game() : gameInProgress();
    if (onTitle) {
        imported.start();
        loaded.start();
    }
    const Answer byImport = imported.importSave(SaveRead::of(bytesOf(bytes)));
    const Answer byLoad = loaded.load(SaveRead::of(bytesOf(bytes)));
    // Load is the yardstick: no expected screen is spelled out here, only that both ways give the
    // same one.
    QCOMPARE(byImport.frame, byLoad.frame);
    QCOMPARE(byImport.update, byLoad.update);
    QCOMPARE(byImport.notice, byLoad.notice);
    QVERIFY(!byImport.message);
    QVERIFY(!byImport.save);
    QCOMPARE(imported.state(), loaded.state());
    QCOMPARE(imported.shown(), loaded.shown());
    // Holds for the title rows too: a successful import leaves the title and begins play.
    QVERIFY(imported.inProgress());
}

void SaveTransferTest::importRefusesWhatIsNoSave_data()
{
    QTest::addColumn<bool>("onTitle");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray nul(25, '\0');
    // A valid save followed by enough to pass the size limit.
    const QByteArray huge = QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n") + QByteArray(5 * 1024, ' ');
    // An empty file counts as unreadable, not as a missing save, so it gets the same message as
    // garbage.
    QTest::newRow("empty-on-title") << true << QByteArray();
    QTest::newRow("empty-in-a-game") << false << QByteArray();
    QTest::newRow("garbage-on-title") << true << QByteArray("\x89PNG\r\n\x1a\n garbage");
    QTest::newRow("garbage-in-a-game") << false << QByteArray("\x89PNG\r\n\x1a\n garbage");
    QTest::newRow("nul-bytes") << false << nul;
    QTest::newRow("four-lines") << false << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n");
    QTest::newRow("5-kb") << false << huge;
}

void SaveTransferTest::importRefusesWhatIsNoSave()
{
    QFETCH(bool, onTitle);
    QFETCH(QByteArray, bytes);
    Game game = onTitle ? Game() : gameInProgress();
    if (onTitle)
        game.start();
    const story::GameState state = game.state();
    // What is shown is kept apart from the state, since a refused import must disturb neither.
    const story::Shown shown = game.shown();
    const Answer answer = game.importSave(SaveRead::of(bytesOf(bytes)));
    QCOMPARE(fromStory(answer.message), golden::kUnreadableSaveBox);
    QVERIFY(!answer.frame);
    QVERIFY(!answer.save);
    QVERIFY(!answer.notice);
    QCOMPARE(answer.update, story::ScreenUpdate{});
    QCOMPARE(game.state(), state);
    QCOMPARE(game.shown(), shown);
    // A refusal does not move the player: the title stays the title and a running game keeps
    // running.
    QCOMPARE(game.onTitle(), onTitle);
    QCOMPARE(game.inProgress(), !onTitle);
}

void SaveTransferTest::refusedSaveIsToldOnce()
{
    Game game = gameInProgress();
    const story::GameState state = game.state();
    QCOMPARE(fromStory(game.saveRefused().message), golden::kSavesWillNotLast);
    // The game remembers that it has told the player, so later refusals come back with no message
    // and an empty update.
    for (int again = 0; again < 3; ++again) {
        const Answer answer = game.saveRefused();
        QVERIFY(!answer.message);
        QCOMPARE(answer.update, story::ScreenUpdate{});
    }
    QCOMPARE(game.state(), state);
}

QTEST_APPLESS_MAIN(SaveTransferTest)
#include "tst_save_transfer.moc"
