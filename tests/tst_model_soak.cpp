/*
 * Plays a long random session on the game's model, without a window, and checks it after each
 * event. Every answer of the game goes through SessionOnDisk::take, which adds its update to a
 * screen kept in the facts and stores a save it carries in a byte string. After an event,
 * randomPlay compares that screen with the one the game shows, tests the invariants on the facts,
 * and plays a copy of the session to the happy end.
 */
#include "golden_texts.h"
#include "road.h"
#include "soak.h"
#include "story/game.h"
#include "story/progress_format.h"

#include <QTest>

namespace {

// The session as a front-end drives it, with a byte string for the disk.
struct SessionOnDisk {
    story::Game game;
    SoakFacts facts;
    QByteArray saveFile;
    bool fileExists = false;

    SessionOnDisk()
    {
        // Answers bring updates to a screen, so the first screen is read whole before the answer
        // to start is applied to it.
        facts.screen = Screen::of(game.shown());
        take(game.start());
    }

    // Each answer has to be taken once and in order: a skipped one would leave the kept screen
    // behind the game's, and randomPlay would fail on the difference.
    void take(const story::Answer &answer)
    {
        if (answer.save) {
            saveFile = QByteArray::fromStdString(*answer.save);
            fileExists = true;
            facts.savedByTheGame = saveFile;
        }
        facts.screen.apply(answer.update);
        facts.state = game.state();
    }
    void startOver()
    {
        take(game.startOver());
        facts.onTheStory = true;
    }
    void load()
    {
        const story::SaveRead read = fileExists ? story::SaveRead::of(saveFile.toStdString()) : story::SaveRead::missing();
        take(game.load(read));
        // The facts hear of a load just when the bytes decode as progress, and after the answer
        // has been taken.
        if (const std::optional<Progress> progress = story::decodeProgress(read.bytes))
            facts.loaded(*progress);
    }
};

// Start over and the shortest road, from a copy of wherever the game is.
bool reachesHappyEnd(SessionOnDisk session)
{
    session.startOver();
    // The bound turns a road that goes round in circles into a failure instead of an endless loop.
    for (int step = 0; step < 100; ++step) {
        const GameState &state = session.game.state();
        if (state.Scene == 47 && state.WaitClick == 0) {
            while (session.game.shown().creditsRunning)
                session.take(session.game.creditsTick());
            return state.CreditStep == 10 && session.facts.screen.text == golden::kHappyEnd;
        }
        const std::optional<Action> next = nextOnTheRoad(state);
        if (!next)
            return false;
        // An action without a button of its own is a click on the text.
        const std::optional<story::Button> button = buttonOf(*next);
        session.take(button ? session.game.verb(*button) : session.game.continueClick());
    }
    return false;
}

} // namespace

class ModelSoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlay();
};

void ModelSoakTest::randomPlay()
{
    const SoakRun run = soakRun(200000);
    qInfo("model soak: %lld events, seed %u (SOAK_SEED=%u repeats it)", run.events, run.seed, run.seed);
    // Events, buttons and odd files are all drawn from this one generator, so the seed repeats the
    // whole run. Adding, removing or reordering a draw changes what a noted seed plays.
    QRandomGenerator random(run.seed);
    SessionOnDisk session;
    session.startOver();
    qint64 onTheStory = 0;

    for (qint64 event = 0; event < run.events; ++event) {
        story::Game &game = session.game;
        switch (drawEvent(random)) {
        case SoakEvent::Verb: {
            // As the player can click them: only an enabled button.
            const int button = random.bounded(4);
            // The button is drawn before this check, so a disabled one still uses up the event,
            // and the checks below run all the same.
            if (game.shown().buttons[std::size_t(button)].enabled)
                session.take(game.verb(story::Button(button)));
            break;
        }
        case SoakEvent::Text:
            session.take(game.continueClick());
            break;
        case SoakEvent::Tick:
            if (game.shown().creditsRunning)
                session.take(game.creditsTick());
            break;
        case SoakEvent::Save:
            session.take(game.save());
            break;
        case SoakEvent::Load:
            session.load();
            break;
        case SoakEvent::StartOver:
            session.startOver();
            break;
        case SoakEvent::OddFile:
            session.saveFile = oddSaveFile(random);
            session.fileExists = true;
            // The file no longer holds what the game wrote. The game itself is untouched until a
            // later Load reads these bytes.
            session.facts.savedByTheGame.reset();
            break;
        case SoakEvent::Picture:
        case SoakEvent::Readme:
        case SoakEvent::Version:
        case SoakEvent::Road: // taken after every event below
            break;
        }

        // What the session keeps of the screen is what its answers put there.
        if (Screen::of(game.shown()) != session.facts.screen)
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: the session keeps %3 but showed %4")
                                 .arg(run.seed)
                                 .arg(event)
                                 .arg(QString::fromLatin1(QTest::toString(Screen::of(game.shown()))),
                                      QString::fromLatin1(QTest::toString(session.facts.screen)))));
        if (const std::optional<QString> broken = brokenInvariant(session.facts))
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3").arg(run.seed).arg(event).arg(*broken)));
        onTheStory += session.facts.onTheStory;
        if (!reachesHappyEnd(session))
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: Start over and the shortest road do not reach "
                                            "HAPPY END")
                                 .arg(run.seed)
                                 .arg(event)));
    }
    qInfo("%lld of the events on the story's own road, all screen invariants checked there", onTheStory);
}

QTEST_APPLESS_MAIN(ModelSoakTest)
#include "tst_model_soak.moc"
