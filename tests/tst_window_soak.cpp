#include "golden_texts.h"
#include "message_box_answerer.h"
#include "files/regular_file.h"
#include "savefile/progress_file.h"
#include "story/progress_format.h"
#include "soak.h"
#include "window/picture_view.h"
#include "window_driver.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Stands in for the web browser: the README command may open it at any time.
class StandInBrowser : public Browser {
public:
    // The count is kept by reference outside the browser, since the factory makes a new object at
    // each call and the total must outlast them.
    explicit StandInBrowser(int &opened) : opened(opened) {}
    void Navigate(const QString &) override { ++opened; }
    bool SetVisible(bool) override { return true; }

private:
    int &opened;
};

// The save file's bytes; nothing for a FIFO or a folder in its place, which
// a plain read would block on or fail.
QByteArray regularFileBytes(const QString &path)
{
    QFile file;
    if (files::openRegularFile(file, path) != files::OpenOutcome::Opened)
        return {};
    return file.readAll();
}

// The growth of memory that the run allows once warmed up. AddressSanitizer
// holds freed memory back for a while, and watches for leaks itself.
constexpr qint64 kMostGrowth = qint64(8) << 20;
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryHeldBack = true;
#else
constexpr bool kMemoryHeldBack = false;
#endif

// The real window under random play, and what the soak knows about it.
class WindowPlay {
public:
    WindowPlay()
    {
        folder.writePage();
        form.setBrowserFactory([this] { return std::make_unique<StandInBrowser>(pagesOpened); });
        form.show();
        // A QVERIFY would only return from the constructor and let the soak go on with an
        // unexposed window, so this ends the run.
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("window not exposed");
    }

    // Start over, Save and Load as the player gives them, with what each
    // means for the file and for the soak's knowledge of it.
    void startOver()
    {
        trigger(form, "idstr");
        inProgress = true;
        facts.onTheStory = true;
        noteGameSave();
    }
    void save()
    {
        // Before a game is in progress, Save is not expected to write, so what is known of the
        // file stays as it was.
        trigger(form, "idsave");
        if (inProgress)
            noteGameSave();
    }
    void load(bool byTitlePicture)
    {
        // Read before the trigger, to know in advance what the game will find. If it does not
        // decode, the facts stay unchanged, as a refused load must leave the game as it was.
        const story::SaveRead found = savefile::readProgressFile(folder.saveFilePath());
        const std::optional<Progress> read = story::decodeProgress(found.bytes);
        if (byTitlePicture)
            QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("Image2")), Qt::LeftButton);
        else
            trigger(form, "idload");
        if (read) {
            inProgress = true;
            facts.loaded(*read);
        }
    }

    void writeOddFile(QRandomGenerator &random)
    {
        const QString path = folder.saveFilePath();
        // The last odd thing may be a folder or a file, and each call removes only its own kind:
        // rmdir fails harmlessly on a file or FIFO, remove on a folder.
        QDir(folder.assetFolder()).rmdir(QStringLiteral("sp.quenz"));
        QFile::remove(path);
        // What lies there from now on is not the game's own save, so nothing may be expected of
        // its content.
        facts.savedByTheGame.reset();
        // Draws 0 to 9: a FIFO, a folder and no file get one chance in ten each, and 3 to 9 leave
        // seven in ten for odd bytes.
        switch (random.bounded(10)) {
        case 0:
            mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        case 1:
            QDir(folder.assetFolder()).mkdir(QStringLiteral("sp.quenz"));
            break;
        case 2:
            break; // no file at all
        default:
            folder.writeSaveFile(oddSaveFile(random));
        }
    }

    bool playsToHappyEnd()
    {
        // Starting over makes the road independent of the state the random play has reached, and
        // using the method keeps the facts right.
        startOver();
        return playToTheEnd(form) && screenOf(form).text == golden::kHappyEnd;
    }

    // Members are built in this order: the form needs the folder's path, and the answerer below is
    // ready before the constructor body shows the window.
    ProgramFolder folder;
    Form1 form{folder.path()};
    SoakFacts facts;
    int pagesOpened = 0;

private:
    // A save the player was told had failed leaves the file as it was.
    void noteGameSave()
    {
        // Only a box that came since the last look counts. With boxesSeen at 4 and still 4 boxes
        // seen, an old failure at the back is not taken for a new one, and the save is recorded.
        if (answerer.seen().size() > boxesSeen && answerer.seen().back().text.startsWith(golden::kSaveFailed)) {
            boxesSeen = answerer.seen().size();
            return;
        }
        boxesSeen = answerer.seen().size();
        facts.savedByTheGame = regularFileBytes(folder.saveFilePath());
    }

    MessageBoxAnswerer answerer{MessageBoxAnswerer::Keep::Words};
    qsizetype boxesSeen = 0;
    // Set by Start over or by a load that decodes, and not cleared afterwards.
    bool inProgress = false;
};

} // namespace

class WindowSoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlay();
};

void WindowSoakTest::randomPlay()
{
    const SoakRun run = soakRun(20000);
    qInfo("window soak: %lld events, seed %u (SOAK_SEED=%u repeats it)", run.events, run.seed, run.seed);
    QRandomGenerator random(run.seed);
    WindowPlay play;
    Form1 &form = play.form;
    const auto failure = [&](qint64 event, const QString &what) {
        return QStringLiteral("seed %1, event %2: %3").arg(run.seed).arg(event).arg(what).toLocal8Bit();
    };
    int roads = 0;
    qint64 onTheStory = 0;
    // Measured once every picture, font and box has been made at least once.
    const qint64 warmedUp = run.events / 10;
    std::optional<qint64> residentWarm;

    for (qint64 event = 0; event < run.events; ++event) {
        switch (const SoakEvent drawn = drawEvent(random)) {
        case SoakEvent::Verb:
            // Disabled buttons too: a click on one must do nothing.
            QTest::mouseClick(verbButton(form, story::Button(random.bounded(4))), Qt::LeftButton);
            break;
        case SoakEvent::Text:
            clickText(form);
            break;
        case SoakEvent::Picture:
            if (form.findChild<QWidget *>(QStringLiteral("Image2"))->isVisible())
                play.load(true);
            else
                QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("Image1")), Qt::LeftButton);
            break;
        case SoakEvent::Tick:
            if (creditsTimer(form)->isActive())
                form.Timer1_Timer();
            break;
        case SoakEvent::Save:
            play.save();
            break;
        case SoakEvent::Load:
            play.load(false);
            break;
        case SoakEvent::StartOver:
            play.startOver();
            break;
        case SoakEvent::Readme:
        case SoakEvent::Version: {
            // Help works at all times and touches neither the game nor the file.
            const GameState before = form.gameState();
            const Screen screenBefore = screenOf(form);
            const QByteArray fileBefore = regularFileBytes(play.folder.saveFilePath());
            trigger(form, drawn == SoakEvent::Readme ? "onreadme" : "idver");
            QVERIFY2(form.gameState() == before && screenOf(form) == screenBefore
                         && regularFileBytes(play.folder.saveFilePath()) == fileBefore,
                     failure(event, QStringLiteral("a Help item changed the game")).constData());
            break;
        }
        case SoakEvent::OddFile:
            play.writeOddFile(random);
            break;
        case SoakEvent::Road:
            ++roads;
            QVERIFY2(play.playsToHappyEnd(),
                     failure(event, QStringLiteral("Start over and the shortest road do not reach HAPPY END"))
                         .constData());
            break;
        }

        play.facts.state = form.gameState();
        play.facts.screen = screenOf(form);
        if (const std::optional<QString> broken = brokenInvariant(play.facts))
            QFAIL(failure(event, *broken).constData());
        onTheStory += play.facts.onTheStory;
        if (event == warmedUp)
            residentWarm = residentBytes();
    }
    QVERIFY2(play.playsToHappyEnd(), failure(run.events, QStringLiteral("no HAPPY END at the end")).constData());
    if (const std::optional<qint64> residentEnd = residentBytes(); residentWarm && residentEnd && !kMemoryHeldBack) {
        qInfo("memory held: %lld MB after the first tenth, %lld MB at the end", *residentWarm >> 20,
              *residentEnd >> 20);
        // The play keeps nothing from one game to the next: what grows beyond
        // the allocator's own slack is a leak.
        QVERIFY2(*residentEnd - *residentWarm < kMostGrowth,
                 failure(run.events, QStringLiteral("memory grew by %1 MB").arg((*residentEnd - *residentWarm) >> 20))
                     .constData());
    }
    qInfo("%lld events on the story's own road, %d roads to HAPPY END on the way, the README page opened %d times",
          onTheStory, roads, play.pagesOpened);
}

QTEST_MAIN(WindowSoakTest)
#include "tst_window_soak.moc"
