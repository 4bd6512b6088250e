// The File menu in the real window: what reaches the save file, the boxes and
// the screens. The rules themselves are the session's, tested without a window.
#include "golden_texts.h"
#include "message_box_answerer.h"
#include "saves.h"
#include "window_driver.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTimer>

using namespace golden;

namespace {

const Progress kEverything{.KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1};

Progress withScene(Progress progress, std::uint8_t scene)
{
    progress.Scene = scene;
    return progress;
}

} // namespace

class FileMenuTest : public QObject {
    Q_OBJECT

private slots:
    void startOverWritesTheFile();
    void saveAndLoadThroughTheFile_data();
    void saveAndLoadThroughTheFile();
    void failedSaveNamesTheFile();
    void failedLoadBeforeAnyGame_data();
    void failedLoadBeforeAnyGame();
    void failedLoadKeepsTheGame();
    void shortcutsOnBothScreens();
    void exitEndsWithoutSaving_data();
    void exitEndsWithoutSaving();
};

void FileMenuTest::startOverWritesTheFile()
{
    ShownWindow window;
    window.folder.writeSaveFile(saveOf(withScene(kEverything, 40)));
    trigger(window.form, "idstr");
    QCOMPARE(window.folder.saveFileBytes(), kFreshSave);
    QCOMPARE(screenOf(window.form), (Screen{{"", "", "", ""}, "----", "noth", kOpening1, false}));
    QVERIFY(window.form.findChild<QWidget *>(QStringLiteral("Frame2"))->isHidden());
}

void FileMenuTest::saveAndLoadThroughTheFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<GameState>("playing");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("resumedText");
    QTest::newRow("save-kaq-speech") << "idsave" << at({.Scene = 11}, 1) << saveOf({.Scene = 10}) << kKaq;
    QTest::newRow("close-amid-hermit-talk") << "close" << at(withScene(kEverything, 46), 1)
                                            << saveOf(withScene(kEverything, 40)) << kHermit;
}

void FileMenuTest::saveAndLoadThroughTheFile()
{
    QFETCH(QString, how);
    QFETCH(GameState, playing);
    QFETCH(QByteArray, file);
    QFETCH(QString, resumedText);
    StartedGame game;
    game.form.gameState() = playing;
    if (how == u"close") {
        QVERIFY(game.form.close());
        QVERIFY(!game.form.isVisible());
    } else {
        trigger(game.form, qPrintable(how));
    }
    QCOMPARE(game.folder.saveFileBytes(), file);

    // A new start of the program, then Load.
    Form1 next(game.folder.path());
    trigger(next, "idload");
    QCOMPARE(screenOf(next).text, resumedText);
}

void FileMenuTest::failedSaveNamesTheFile()
{
    StartedGame game;
    game.folder.removeAssetFolder();
    MessageBoxAnswerer answerer;
    trigger(game.form, "idsave");
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().front().text, kSaveFailed + u'\n' + QDir::toNativeSeparators(game.folder.saveFilePath()));
    QCOMPARE(answerer.seen().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(answerer.seen().front().icon, QMessageBox::Warning);
    // The place was chosen at start-up: a folder gone since is not swapped for another.
    QVERIFY(!QDir(game.folder.assetFolder()).exists());

    // Start over says so too, before it shows the opening.
    trigger(game.form, "idstr");
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(screenOf(game.form).text, kOpening1);
}

void FileMenuTest::failedLoadBeforeAnyGame_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << kNoSaveScreen;
    QTest::newRow("invalid") << QByteArray(" 20 \r\n 1 \r\n") << kUnreadableSaveScreen;
}

void FileMenuTest::failedLoadBeforeAnyGame()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    ShownWindow window;
    if (!file.isNull())
        window.folder.writeSaveFile(file);

    MessageBoxAnswerer answerer;
    trigger(window.form, "idload");

    // The game screen says so, without a box.
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(screenOf(window.form), (Screen{{"", "", "", ""}, "----", "noth", message, false}));
    QVERIFY(window.form.findChild<QWidget *>(QStringLiteral("Frame2"))->isHidden());
    QVERIFY(window.form.findChild<QWidget *>(QStringLiteral("Frame1"))->isVisible());
}

void FileMenuTest::failedLoadKeepsTheGame()
{
    StartedGame game;
    game.enter(at({.Scene = 10}));
    play(game.form, Action::Command2); // KaQ's answer waits for a click
    QFile::remove(game.folder.saveFilePath());
    const Screen shown = screenOf(game.form);

    MessageBoxAnswerer answerer;
    trigger(game.form, "idload");

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().front().text, kNoSaveBox);
    QCOMPARE(answerer.seen().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(screenOf(game.form), shown);
    QVERIFY(playToTheEnd(game.form));
}

void FileMenuTest::shortcutsOnBothScreens()
{
    ShownWindow window(ShownWindow::Until::Active);
    Form1 &form = window.form;

    // On the title screen Load finds no save yet and says so on the game screen.
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("Frame2"))->isHidden());
    QCOMPARE(screenOf(form).text, kNoSaveScreen);

    // In the opening all four buttons are disabled; the shortcuts still work.
    trigger(form, "idstr");
    QCOMPARE(screenOf(form).enabled, QStringLiteral("----"));
    window.folder.writeSaveFile(saveOf({.Scene = 30, .KaqMoved = 1, .GotSword = 1}));
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(int(form.gameState().Scene), 30);
    form.gameState().Scene = 11;
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window.folder.saveFileBytes(), saveOf({.Scene = 10, .KaqMoved = 1, .GotSword = 1}));
}

void FileMenuTest::exitEndsWithoutSaving_data()
{
    QTest::addColumn<bool>("onGameScreen");
    QTest::newRow("title-screen") << false;
    QTest::newRow("game-screen") << true;
}

void FileMenuTest::exitEndsWithoutSaving()
{
    QFETCH(bool, onGameScreen);
    ShownWindow window(ShownWindow::Until::Active);
    Form1 &form = window.form;
    if (onGameScreen) {
        trigger(form, "idstr");
        form.gameState() = at({.Scene = 20, .GotSword = 1});
    }
    const QByteArray before = window.folder.saveFileBytes();

    // Ctrl+E ends the event loop at once, and a close that follows saves nothing.
    QTimer::singleShot(0, &form, [&form] { QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(form.close());

    QCOMPARE(window.folder.saveFileExists(), onGameScreen);
    QCOMPARE(window.folder.saveFileBytes(), before);
}

QTEST_MAIN(FileMenuTest)
#include "tst_file_menu.moc"
