#include "message_box_answerer.h"
#include "program_folder.h"
#include "screen_probe.h"
#include "window/form1.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace {

const QByteArray kFresh(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
const QString kOpening = QStringLiteral("　人は何故生きているのだろう。\r　生きる意味とは何だろう。 ▼");
const QString kNoSave = QStringLiteral("　セーブデータがありません。「はじめから」を選んでください。");
const QString kUnreadable = QStringLiteral("　セーブデータを読み込めませんでした。「はじめから」を選んでください。");
const QString kSaveFailed = QStringLiteral("保存できませんでした。");

// Every write beyond this many bytes fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

struct Played {
    GameState state;
    QString text;
};

} // namespace

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void init();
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
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();

private:
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<Form1> form;
};

void ProgressTest::init()
{
    form.reset();
    folder = std::make_unique<ProgramFolder>();
    form = std::make_unique<Form1>(folder->path());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void ProgressTest::startOverWritesFreshProgress()
{
    folder->writeSaveFile(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
    trigger(*form, "idstr");
    QCOMPARE(folder->saveFileBytes(), kFresh);
    QCOMPARE(folder->saveFileBytes().size(), 25);
    QCOMPARE(ScreenProbe::of(*form), (ScreenProbe{{"", "", "", ""}, "----", "noth", kOpening}));

    clickText(*form);
    QCOMPARE(int(form->gameState().Scene), 1);
    QCOMPARE(ScreenProbe::of(*form).picture, QStringLiteral("ikiru"));
    clickText(*form);
    QCOMPARE(ScreenProbe::of(*form),
             (ScreenProbe{{"見る", "", "", "移動"}, "+--+", "home", QStringLiteral("　vizaの家の前だ。")}));

    // A Load right after Start over shows the opening again.
    trigger(*form, "idload");
    QCOMPARE(int(form->gameState().Scene), 0);
    QCOMPARE(ScreenProbe::of(*form).text, kOpening);
}

void ProgressTest::saveAndLoadResumeAtCheckpoint_data()
{
    QTest::addColumn<GameState>("playing");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("resumedText");

    const auto at = [](quint8 scene, quint8 kaq, quint8 sword, quint8 flute, quint8 blown, quint8 wait) {
        return GameState{scene, kaq, sword, flute, blown, wait, 0, QStringLiteral(".vorn")};
    };
    const QString house = QStringLiteral("　vizaの家の前だ。");
    QTest::newRow("opening-second") << at(1, 0, 0, 0, 0, 1) << QByteArray(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n")
                                    << kOpening;
    QTest::newRow("house") << at(2, 1, 0, 0, 0, 0) << QByteArray(" 2 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n") << house;
    QTest::newRow("map") << at(9, 0, 1, 0, 0, 0) << QByteArray(" 9 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n")
                         << QStringLiteral("　どこに行きますか？");
    QTest::newRow("kaq-speech") << at(11, 0, 0, 0, 0, 1) << QByteArray(" 10 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n")
                                << QStringLiteral("　カＱがいる。");
    QTest::newRow("kanbar-with-sword") << at(20, 1, 1, 0, 0, 0) << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n")
                                       << QStringLiteral("　カンバーがいる。");
    QTest::newRow("flute-line-waits") << at(21, 1, 1, 0, 0, 1) << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n")
                                      << QStringLiteral("　カンバーがいる。");
    QTest::newRow("naccho") << at(30, 1, 0, 0, 0, 0) << QByteArray(" 30 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n")
                            << QStringLiteral("　ナッチョがいる。");
    QTest::newRow("flute-blown") << at(39, 1, 1, 1, 1, 1) << QByteArray(" 30 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n")
                                 << QStringLiteral("　ナッチョがいる。");
    QTest::newRow("hermit-talk") << at(44, 1, 1, 1, 1, 1) << QByteArray(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n")
                                 << QStringLiteral("　仙人が現れた。");
    QTest::newRow("credits") << at(47, 1, 1, 1, 1, 0) << QByteArray(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n")
                             << QStringLiteral("　仙人が現れた。");
}

void ProgressTest::saveAndLoadResumeAtCheckpoint()
{
    QFETCH(GameState, playing);
    QFETCH(QByteArray, file);
    QFETCH(QString, resumedText);

    trigger(*form, "idstr");
    form->gameState() = playing;
    trigger(*form, "idsave");
    QCOMPARE(folder->saveFileBytes(), file);
    QCOMPARE(form->gameState(), playing);

    // A new start of the program, then Load.
    form = std::make_unique<Form1>(folder->path());
    trigger(*form, "idload");
    QCOMPARE(ScreenProbe::of(*form).text, resumedText);
    QCOMPARE(int(form->gameState().KaqMoved), int(playing.KaqMoved));
    QCOMPARE(int(form->gameState().FluteBlown), int(playing.FluteBlown));
}

void ProgressTest::saveLeavesTheRunningGame_data()
{
    QTest::addColumn<GameState>("waiting");
    QTest::addColumn<QString>("textAfterClick");
    QTest::addColumn<int>("sceneAfterClick");

    const auto at = [](quint8 scene, quint8 kaq, quint8 sword, quint8 flute, quint8 blown) {
        return GameState{scene, kaq, sword, flute, blown, 1, 0, QStringLiteral(".vorn")};
    };
    QTest::newRow("opening-second") << at(1, 0, 0, 0, 0) << QStringLiteral("　vizaの家の前だ。") << 2;
    QTest::newRow("kaq-speech") << at(11, 0, 0, 0, 0) << QStringLiteral("　自分の言葉に感動して泣いてしまいました。")
                                << 10;
    QTest::newRow("flute-line") << at(21, 1, 1, 0, 0)
                                << QStringLiteral("カンバー「これをバボンの谷で吹くと仙人が現れることがある」") << 20;
    QTest::newRow("flute-blown") << at(39, 1, 1, 1, 1) << QStringLiteral("　仙人が現れた。") << 40;
    QTest::newRow("hermit-talk") << at(43, 1, 1, 1, 1)
                                 << QStringLiteral("仙人「おぬしがわしに会うまで、様々な人間に話を聞いたはずじゃ。"
                                                   "彼らの意見は何一つ間違っていない。じゃが完璧でもない」▼")
                                 << 44;
}

void ProgressTest::saveLeavesTheRunningGame()
{
    QFETCH(GameState, waiting);
    QFETCH(QString, textAfterClick);
    QFETCH(int, sceneAfterClick);

    trigger(*form, "idstr");
    form->gameState() = waiting;
    const ScreenProbe before = ScreenProbe::of(*form);
    trigger(*form, "idsave");
    QCOMPARE(form->gameState(), waiting);
    QCOMPARE(ScreenProbe::of(*form), before);

    clickText(*form);
    QCOMPARE(ScreenProbe::of(*form).text, textAfterClick);
    QCOMPARE(int(form->gameState().Scene), sceneAfterClick);
}

void ProgressTest::titleScreenSavesNothing()
{
    folder->writeSaveFile(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
    const QByteArray stored = folder->saveFileBytes();
    trigger(*form, "idsave");
    QCOMPARE(folder->saveFileBytes(), stored);
    QVERIFY(form->close());
    QCOMPARE(folder->saveFileBytes(), stored);
}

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
    folder->writeSaveFile(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
    // A click waits and the credits run, as after a game played to its end.
    form->gameState() = GameState{47, 1, 1, 1, 1, 1, 4, QStringLiteral(".vorn")};
    creditsTimer(*form)->start();

    if (how == QLatin1String("Image2"))
        QTest::mouseClick(form->findChild<QWidget *>(how), Qt::LeftButton);
    else
        trigger(*form, qPrintable(how));

    QCOMPARE(int(form->gameState().WaitClick), waitClick);
    QCOMPARE(int(form->gameState().CreditStep), 0);
    QVERIFY(!creditsTimer(*form)->isActive());
    // The old game's waiting click is gone: a click acts on the new game only.
    clickText(*form);
    QCOMPARE(int(form->gameState().Scene), sceneAfterClick);
}

void ProgressTest::failedSaveKeepsOldFile()
{
    trigger(*form, "idstr");
    form->gameState().Scene = 30;
    form->gameState().GotSword = 1;
    const QByteArray stored = folder->saveFileBytes();

    for (const char *how : {"save", "close"}) {
        MessageBoxAnswerer answerer;
        {
            FileSizeLimit limit(10);
            if (std::string_view(how) == "save")
                trigger(*form, "idsave");
            else
                QVERIFY(form->close());
        }
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text, kSaveFailed);
        QCOMPARE(answerer.seen().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(folder->saveFileBytes(), stored);
        QCOMPARE(QDir(folder->assetFolder()).entryList({QStringLiteral("sp.quenz*")}, QDir::Files),
                 QStringList{QStringLiteral("sp.quenz")});
    }
    QVERIFY(!form->isVisible());
}

void ProgressTest::failedSaveWhenFolderIsMissing()
{
    trigger(*form, "idstr");
    folder->removeAssetFolder();
    MessageBoxAnswerer answerer;
    trigger(*form, "idsave");
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().front().text, kSaveFailed);
    QVERIFY(!QDir(folder->assetFolder()).exists());

    // Start over says so too, and still shows the opening.
    trigger(*form, "idstr");
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(ScreenProbe::of(*form).text, kOpening);
}

void ProgressTest::failedLoadChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << kNoSave;
    QTest::newRow("empty") << QByteArray("") << kUnreadable;
    QTest::newRow("four-lines") << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n") << kUnreadable;
    QTest::newRow("bad-last-line") << QByteArray(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n x \r\n") << kUnreadable;
    QTest::newRow("scene-too-big") << QByteArray(" 256 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n") << kUnreadable;
    QTest::newRow("negative-flag") << QByteArray(" 20 \r\n -0.5 \r\n 1 \r\n 0 \r\n 0 \r\n") << kUnreadable;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n", 8) << kUnreadable;
}

void ProgressTest::failedLoadChangesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    // A game in progress at Kanbar's with a click waiting.
    trigger(*form, "idstr");
    const GameState playing{20, 1, 1, 0, 0, 1, 0, QStringLiteral(".vorn")};
    form->gameState() = playing;
    if (file.isNull())
        QFile::remove(folder->saveFilePath());
    else
        folder->writeSaveFile(file);

    trigger(*form, "idload");

    GameState expected = playing;
    expected.WaitClick = 0;
    QCOMPARE(form->gameState(), expected);
    QCOMPARE(folder->saveFileBytes(), file.isNull() ? QByteArray() : file);
    QCOMPARE(folder->saveFileExists(), !file.isNull());
    QCOMPARE(ScreenProbe::of(*form), (ScreenProbe{{"", "", "", ""}, "----", "noth", message}));
}

QTEST_MAIN(ProgressTest)
#include "tst_progress.moc"
