#include "golden_texts.h"
#include "road.h"
#include "savefile/progress_format.h"
#include "soak.h"
#include "story/story.h"
#include "story/story_rules.h"

#include <QTest>

namespace {

// The story as the window drives it, without the window: the state, the
// screen it shows and the save file as bytes.
struct ModelGame {
    SoakFacts facts;
    QByteArray saveFile;

    void show(const story::ScreenUpdate &update) { facts.screen.apply(update); }

    void startOver()
    {
        show(story::startOver(facts.state));
        save(facts.state);
        facts.onTheStory = true;
    }
    void save(const Progress &progress)
    {
        const std::string bytes = savefile::encodeProgress(progress);
        saveFile = QByteArray(bytes.data(), qsizetype(bytes.size()));
        facts.savedByTheGame = saveFile;
    }
    void load()
    {
        const std::optional<Progress> read =
            savefile::decodeProgress(std::string_view(saveFile.constData(), saveFile.size()));
        // A file the reader refuses leaves the game on screen as it was.
        if (!read)
            return;
        show(story::enterGame(facts.state, *read));
        facts.loaded(*read);
    }
};

// Start over and the shortest road, from a copy of wherever the game is.
bool reachesHappyEnd(ModelGame game)
{
    game.startOver();
    for (int step = 0; step < 100; ++step) {
        GameState &state = game.facts.state;
        if (state.Scene == 47 && state.WaitClick == 0) {
            while (game.facts.screen.creditsRunning)
                game.show(story::creditsTick(state));
            return state.CreditStep == 10 && game.facts.screen.text == golden::kHappyEnd;
        }
        const std::optional<Action> next = nextOnTheRoad(state);
        if (!next)
            return false;
        game.show(playOnModel(state, *next));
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
    QRandomGenerator random(run.seed);
    ModelGame game;
    game.startOver();
    qint64 onTheStory = 0;

    for (qint64 event = 0; event < run.events; ++event) {
        GameState &state = game.facts.state;
        switch (drawEvent(random)) {
        case SoakEvent::Verb: {
            // As the player can click them: only an enabled button.
            const int button = random.bounded(4);
            if (game.facts.screen.enabled[button] == QLatin1Char('+'))
                game.show(story::verbClick(state, story::Button(button)));
            break;
        }
        case SoakEvent::Text:
            game.show(story::continueClick(state));
            break;
        case SoakEvent::Tick:
            if (game.facts.screen.creditsRunning)
                game.show(story::creditsTick(state));
            break;
        case SoakEvent::Save: {
            Progress progress = state;
            progress.Scene = CheckpointScene(state.Scene);
            game.save(progress);
            break;
        }
        case SoakEvent::Load:
            game.load();
            break;
        case SoakEvent::StartOver:
            game.startOver();
            break;
        case SoakEvent::OddFile:
            game.saveFile = oddSaveFile(random);
            game.facts.savedByTheGame.reset();
            break;
        case SoakEvent::Picture:
        case SoakEvent::Readme:
        case SoakEvent::Version:
        case SoakEvent::Road: // taken after every event below
            break;
        }

        if (const std::optional<QString> broken = brokenInvariant(game.facts))
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3").arg(run.seed).arg(event).arg(*broken)));
        onTheStory += game.facts.onTheStory;
        if (!reachesHappyEnd(game))
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: Start over and the shortest road do not reach "
                                            "HAPPY END")
                                 .arg(run.seed)
                                 .arg(event)));
    }
    qInfo("%lld of the events on the story's own road, all screen invariants checked there", onTheStory);
}

QTEST_GUILESS_MAIN(ModelSoakTest)
#include "tst_model_soak.moc"
