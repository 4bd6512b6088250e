/*
 * Checks how progress goes to the save file and comes back, and that neither Save nor a failed
 * Load disturbs a running game. Tests work on a window with its own folder: they put a state into
 * gameState() or bytes into the file, trigger an action, then compare the file, the state and the
 * screen. Assigning to gameState() draws nothing, so ShowScene is called where the screen has to
 * follow. A MessageBoxAnswerer must exist before the action that may open a box, and collects what
 * was shown. Write failures are forced by a process-wide file size limit.
 */
#include "golden_texts.h"
#include "message_box_answerer.h"
#include "window_driver.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace {

// The save format: five lines for scene, KaqMoved, GotSword, GotFlute and FluteBlown, each number
// between two spaces and ended by CR LF. A one-digit line takes 5 bytes, so a fresh file has 25; a
// two-digit scene makes it 26.
const QByteArray kFresh(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");

// Every write beyond this many bytes fails, as on a full disk.
class FileSizeLimit {
public:
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write just returns an error that the program can report, so the handler is set
    // before the limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard limit stays, because an ordinary process could
        // not raise it again afterwards.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the steps in reverse: the limit goes first, so that the signal's old handling never
    // returns while writes are still limited.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void startOverWritesFreshProgress();
    void saveAndLoadResumeAtCheckpoint_data();
    void saveAndLoadResumeAtCheckpoint();
    void saveLeavesTheRunningGame_data();
    void saveLeavesTheRunningGame();
    void titleScreenSavesNothing();
    void enteringAGameStartsClean_data();
    void enteringAGameStartsClean();
    void failedSaveKeepsOldFile();
    void failedSaveWhenFolderIsMissing();
    void failedLoadBeforeAnyGame_data();
    void failedLoadBeforeAnyGame();
    void failedLoadKeepsTheGame_data();
    void failedLoadKeepsTheGame();
};

// The old save stands at scene 40 with all flags set, so the zeros found after Start over show
// that it replaces the file at once, without a Save.
void ProgressTest::startOverWritesFreshProgress()
{
    ShownWindow window;
    window.folder.writeSaveFile(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
    trigger(window.form, "idstr");
    QCOMPARE(window.folder.saveFileBytes(), kFresh);
    QCOMPARE(window.folder.saveFileBytes().size(), 25);
    QCOMPARE(screenOf(window.form), (Screen{{"", "", "", ""}, "----", "noth", golden::kOpening1, false}));

    clickText(window.form);
    QCOMPARE(int(window.form.gameState().Scene), 1);
    QCOMPARE(screenOf(window.form).picture, QStringLiteral("ikiru"));
    clickText(window.form);
    QCOMPARE(screenOf(window.form),
             (Screen{{golden::kLook, "", "", golden::kGo}, "+--+", "home", golden::kHouse}));

    // A Load right after Start over shows the opening again.
    trigger(window.form, "idload");
    // The two clicks had led on to the house, but clicks do not write the file: it still holds
    // scene 0, and that is where Load returns.
    QCOMPARE(int(window.form.gameState().Scene), 0);
    QCOMPARE(screenOf(window.form).text, golden::kOpening1);
}

// A save holds the checkpoint at or before the current scene, while the flags go in as they stand.
// So scenes 1, 11, 21, 39, 44 and 47 are stored as 0, 10, 20, 30, 40 and 40, whereas 2, 9, 20 and
// 30 are checkpoints themselves and stay unchanged.
void ProgressTest::saveAndLoadResumeAtCheckpoint_data()
{
    QTest::addColumn<GameState>("playing");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("resumedText");

    // Hides the global helper inside this function and adds WaitClick. The call within needs the
    // leading colons, since the plain name already means the lambda.
    const auto at = [](std::uint8_t scene, std::uint8_t kaq, std::uint8_t sword, std::uint8_t flute,
                       std::uint8_t blown, std::uint8_t wait) {
        GameState state = ::at(scene, kaq, sword, flute, blown);
        state.WaitClick = wait;
        return state;
    };
    using namespace golden;
    QTest::newRow("opening-second") << at(1, 0, 0, 0, 0, 1) << QByteArray(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n")
                                    << golden::kOpening1;
    QTest::newRow("house") << at(2, 1, 0, 0, 0, 0) << QByteArray(" 2 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n") << kHouse;
    QTest::newRow("map") << at(9, 0, 1, 0, 0, 0) << QByteArray(" 9 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n")
                         << kMap;
    QTest::newRow("kaq-speech") << at(11, 0, 0, 0, 0, 1) << QByteArray(" 10 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n")
                                << kKaq;
    QTest::newRow("kanbar-with-sword") << at(20, 1, 1, 0, 0, 0) << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n")
                                       << kKanbar;
    QTest::newRow("flute-line-waits") << at(21, 1, 1, 0, 0, 1) << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n")
                                      << kKanbar;
    QTest::newRow("naccho") << at(30, 1, 0, 0, 0, 0) << QByteArray(" 30 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n")
                            << kNaccho;
    // The scene falls back from 39 to 30, but FluteBlown stays 1: a resumed game can meet Naccho
    // with the flute already blown.
    QTest::newRow("flute-blown") << at(39, 1, 1, 1, 1, 1) << QByteArray(" 30 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n")
                                 << kNaccho;
    QTest::newRow("hermit-talk") << at(44, 1, 1, 1, 1, 1) << QByteArray(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n")
                                 << kHermit;
    // The credits cannot be resumed midway; loading leads back to the hermit at scene 40.
    QTest::newRow("credits") << at(47, 1, 1, 1, 1, 0) << QByteArray(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n")
                             << kHermit;
}

void ProgressTest::saveAndLoadResumeAtCheckpoint()
{
    QFETCH(GameState, playing);
    QFETCH(QByteArray, file);
    QFETCH(QString, resumedText);
    ShownWindow window;

    // A game has to be entered first, because Save on the title screen writes nothing.
    trigger(window.form, "idstr");
    window.form.gameState() = playing;
    trigger(window.form, "idsave");
    QCOMPARE(window.folder.saveFileBytes(), file);
    // The file may hold an earlier scene, but the running game must keep its own: the step back to
    // the checkpoint is made for the file only.
    QCOMPARE(window.form.gameState(), playing);

    // A new start of the program, then Load.
    Form1 next(window.folder.path());
    trigger(next, "idload");
    QCOMPARE(screenOf(next).text, resumedText);
    QCOMPARE(int(next.gameState().KaqMoved), int(playing.KaqMoved));
    QCOMPARE(int(next.gameState().FluteBlown), int(playing.FluteBlown));
}

// The click after the Save must go on from the real scene, not from the stored checkpoint. The
// scene number alone cannot always tell: from 11 the click leads to 10, which is also the
// checkpoint, and only the text differs, kKaqTears instead of the kKaq that a Load would show.
// Scene 21 and its checkpoint 20 are alike.
void ProgressTest::saveLeavesTheRunningGame_data()
{
    QTest::addColumn<GameState>("waiting");
    QTest::addColumn<QString>("textAfterClick");
    QTest::addColumn<int>("sceneAfterClick");

    const auto at = [](std::uint8_t scene, std::uint8_t kaq, std::uint8_t sword, std::uint8_t flute,
                       std::uint8_t blown) {
        GameState state = ::at(scene, kaq, sword, flute, blown);
        state.WaitClick = 1;
        return state;
    };
    using namespace golden;
    QTest::newRow("opening-second") << at(1, 0, 0, 0, 0) << kHouse << 2;
    QTest::newRow("kaq-speech") << at(11, 0, 0, 0, 0) << kKaqTears << 10;
    QTest::newRow("flute-line") << at(21, 1, 1, 0, 0) << kFluteGiven << 20;
    QTest::newRow("flute-blown") << at(39, 1, 1, 1, 1) << kHermit << 40;
    QTest::newRow("hermit-talk") << at(43, 1, 1, 1, 1) << kHermitTalk[3] << 44;
}

void ProgressTest::saveLeavesTheRunningGame()
{
    QFETCH(GameState, waiting);
    QFETCH(QString, textAfterClick);
    QFETCH(int, sceneAfterClick);
    ShownWindow window;

    trigger(window.form, "idstr");
    window.form.gameState() = waiting;
    // The state was set without drawing, so the screen still shows the opening. The comparison
    // after the Save therefore proves that Save redraws nothing, not that the screen fits the
    // scene.
    const Screen before = screenOf(window.form);
    trigger(window.form, "idsave");
    QCOMPARE(window.form.gameState(), waiting);
    QCOMPARE(screenOf(window.form), before);

    clickText(window.form);
    QCOMPARE(screenOf(window.form).text, textAfterClick);
    QCOMPARE(int(window.form.gameState().Scene), sceneAfterClick);
}

// Until a game is entered, neither Save nor closing the window may write. Otherwise merely
// starting and closing the program would replace the stored progress.
void ProgressTest::titleScreenSavesNothing()
{
    ShownWindow window;
    window.folder.writeSaveFile(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
    const QByteArray stored = window.folder.saveFileBytes();
    trigger(window.form, "idsave");
    QCOMPARE(window.folder.saveFileBytes(), stored);
    QVERIFY(window.form.close());
    QCOMPARE(window.folder.saveFileBytes(), stored);
}

// Start over enters the opening, which waits for a click, and that click leads to scene 1. The
// other two rows load scene 20, where nothing waits, so a click on the text must leave the scene
// at 20.
void ProgressTest::enteringAGameStartsClean_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("waitClick"); // as the entered scene itself sets it
    QTest::addColumn<int>("sceneAfterClick");
    QTest::newRow("start-over") << "idstr" << 1 << 1;
    QTest::newRow("load") << "idload" << 0 << 20;
    QTest::newRow("title-click") << "Image2" << 0 << 20;
}

void ProgressTest::enteringAGameStartsClean()
{
    QFETCH(QString, how);
    QFETCH(int, waitClick);
    QFETCH(int, sceneAfterClick);
    ShownWindow window;
    window.folder.writeSaveFile(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
    // A click waits and the credits run, as after a game played to its end.
    window.form.gameState() = GameState{{47, 1, 1, 1, 1}, 1, 4, ".vorn"};
    // Setting the state does not start the timer, so it is started by hand to have something that
    // entering a game must stop.
    creditsTimer(window.form)->start();

    if (how == QLatin1String("Image2"))
        QTest::mouseClick(window.form.findChild<QWidget *>(how), Qt::LeftButton);
    else
        trigger(window.form, qPrintable(how));

    QCOMPARE(int(window.form.gameState().WaitClick), waitClick);
    QCOMPARE(int(window.form.gameState().CreditStep), 0);
    QVERIFY(!creditsTimer(window.form)->isActive());
    // The old game's waiting click is gone: a click acts on the new game only.
    clickText(window.form);
    QCOMPARE(int(window.form.gameState().Scene), sceneAfterClick);
}

void ProgressTest::failedSaveKeepsOldFile()
{
    ShownWindow window;
    trigger(window.form, "idstr");
    // Makes the game differ from the fresh file that Start over wrote; otherwise a save that
    // succeeded would leave the same bytes and go unnoticed.
    window.form.gameState().Scene = 30;
    window.form.gameState().GotSword = 1;
    const QByteArray stored = window.folder.saveFileBytes();

    // Closing saves as well and has to come last, since it hides the window. The answerer is made
    // anew in each round, so one box is expected each time.
    for (const char *how : {"save", "close"}) {
        MessageBoxAnswerer answerer;
        {
            // The save would take 26 bytes, 6 for the scene line and 5 for each of the four flags,
            // so 10 cuts it short. The block ends the limit before the checks begin.
            FileSizeLimit limit(10);
            if (std::string_view(how) == "save")
                trigger(window.form, "idsave");
            else
                QVERIFY(window.form.close());
        }
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text,
                 golden::kSaveFailed + u'\n' + QDir::toNativeSeparators(window.folder.saveFilePath()));
        QCOMPARE(answerer.seen().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(window.folder.saveFileBytes(), stored);
        // The wildcard would also find a half-written file left beside the save under a longer
        // name.
        QCOMPARE(QDir(window.folder.assetFolder()).entryList({QStringLiteral("sp.quenz*")}, QDir::Files),
                 QStringList{QStringLiteral("sp.quenz")});
    }
    QVERIFY(!window.form.isVisible());
}

void ProgressTest::failedSaveWhenFolderIsMissing()
{
    ShownWindow window;
    trigger(window.form, "idstr");
    window.folder.removeAssetFolder();
    MessageBoxAnswerer answerer;
    trigger(window.form, "idsave");
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().front().text,
             golden::kSaveFailed + u'\n' + QDir::toNativeSeparators(window.folder.saveFilePath()));
    // The place was chosen at start-up: a folder gone since is not swapped for another.
    QVERIFY(!QDir(window.folder.assetFolder()).exists());

    // Start over says so too, and still shows the opening.
    trigger(window.form, "idstr");
    // Start over writes the fresh file itself, so it fails in the same way. The same answerer is
    // still in place, hence two boxes in all.
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(screenOf(window.form).text, golden::kOpening1);
}

void ProgressTest::failedLoadBeforeAnyGame_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<QString>("message");
    // A null QByteArray means that no file is written, while the empty one in the next row gives a
    // file of 0 bytes. The two cases call for different messages.
    QTest::newRow("missing") << QByteArray() << golden::kNoSaveScreen;
    QTest::newRow("empty") << QByteArray("") << golden::kUnreadableSaveScreen;
    QTest::newRow("four-lines") << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n") << golden::kUnreadableSaveScreen;
    QTest::newRow("bad-last-line") << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n x \r\n") << golden::kUnreadableSaveScreen;
    // One more than a byte can hold: cut down to 8 bits, 256 would become 0 and pass for the
    // opening scene.
    QTest::newRow("scene-too-big") << QByteArray(" 256 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n") << golden::kUnreadableSaveScreen;
    // Cut to a whole number, -0.5 would be 0 and pass for a cleared flag, so the value must be
    // refused before any such conversion.
    QTest::newRow("negative-flag") << QByteArray(" 20 \r\n -0.5 \r\n 1 \r\n 0 \r\n 0 \r\n") << golden::kUnreadableSaveScreen;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n", 8) << golden::kUnreadableSaveScreen;
}

void ProgressTest::failedLoadBeforeAnyGame()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    ShownWindow window;
    if (!file.isNull())
        window.folder.writeSaveFile(file);

    MessageBoxAnswerer answerer;
    trigger(window.form, "idload");

    // The game screen says so; nothing was entered, so nothing will be saved.
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(window.form.gameState(), at(0, 0, 0, 0, 0));
    QCOMPARE(screenOf(window.form), (Screen{{"", "", "", ""}, "----", "noth", message, false}));
    QVERIFY(window.form.findChild<QWidget *>(QStringLiteral("Frame2"))->isHidden());
    // Closing must not save here: it would overwrite the unreadable file with zeros, or create one
    // where there was none.
    QVERIFY(window.form.close());
    QCOMPARE(window.folder.saveFileBytes(), file.isNull() ? QByteArray() : file);
    // Checked on its own because a null and an empty QByteArray compare equal, so the bytes cannot
    // tell a missing file from an empty one.
    QCOMPARE(window.folder.saveFileExists(), !file.isNull());
}

void ProgressTest::failedLoadKeepsTheGame_data()
{
    QTest::addColumn<QString>("during");
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<QString>("message");
    for (const char *during : {"waiting-text", "credits"}) {
        QTest::addRow("%s-missing", during) << during << QByteArray() << golden::kNoSaveBox;
        QTest::addRow("%s-invalid", during) << during << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n")
                                            << golden::kUnreadableSaveBox;
    }
}

// During a game the failure is told in a box instead of on the game screen, so that the text being
// shown survives. Both a waiting click and running credits have to outlast it.
void ProgressTest::failedLoadKeepsTheGame()
{
    QFETCH(QString, during);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    ShownWindow window;
    trigger(window.form, "idstr");
    if (during == QLatin1String("waiting-text")) {
        window.form.gameState() = at(10, 0, 0, 0, 0);
        window.form.ShowScene();
        play(window.form, Action::Command2); // KaQ's answer waits for a click
    } else {
        window.form.gameState() = at(47, 1, 1, 1, 1);
        window.form.ShowScene();
        window.form.Timer1_Timer();
    }
    // Start over has already written a valid file, so the missing case has to delete it.
    if (file.isNull())
        QFile::remove(window.folder.saveFilePath());
    else
        window.folder.writeSaveFile(file);
    // Taken only after the scene is fully set up, so that whatever differs later was changed by
    // the failed Load.
    const GameState playing = window.form.gameState();
    const Screen shown = screenOf(window.form);

    MessageBoxAnswerer answerer;
    trigger(window.form, "idload");

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().front().text, message);
    QCOMPARE(answerer.seen().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(window.form.gameState(), playing);
    QCOMPARE(screenOf(window.form), shown);
    QCOMPARE(window.folder.saveFileBytes(), file.isNull() ? QByteArray() : file);
    // And it plays on from where it was.
    QVERIFY(playToTheEnd(window.form));
}

QTEST_MAIN(ProgressTest)
#include "tst_progress.moc"
