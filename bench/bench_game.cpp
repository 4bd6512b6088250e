// How long the things a player waits for take: starting the window, saving,
// loading and presenting a scene. Run: build/bench/bench_game
#include "program_folder.h"
#include "window/form1.h"

#include <QAction>
#include <QTest>

class GameBenchmark : public QObject {
    Q_OBJECT

private slots:
    void startUp()
    {
        ProgramFolder folder;
        QBENCHMARK {
            Form1 form(folder.path());
        }
    }

    // With the real pictures of the built game folder, which are much larger.
    void startUpWithGamePictures()
    {
        QBENCHMARK {
            Form1 form(QStringLiteral(GAME_DIR));
        }
    }

    void showGamePicture()
    {
        Form1 form(QStringLiteral(GAME_DIR));
        QBENCHMARK {
            form.SetPicture(QStringLiteral("map"));
        }
    }

    void save()
    {
        ProgramFolder folder;
        Form1 form(folder.path());
        form.findChild<QAction *>(QStringLiteral("idstr"))->trigger();
        QBENCHMARK {
            form.findChild<QAction *>(QStringLiteral("idsave"))->trigger();
        }
    }

    void load()
    {
        ProgramFolder folder;
        Form1 form(folder.path());
        form.findChild<QAction *>(QStringLiteral("idstr"))->trigger();
        QBENCHMARK {
            form.findChild<QAction *>(QStringLiteral("idload"))->trigger();
        }
    }

    void presentScene()
    {
        ProgramFolder folder;
        Form1 form(folder.path());
        form.ShowGameScreen();
        QBENCHMARK {
            form.gameState().Scene = 9;
            form.ShowScene();
        }
    }
};

QTEST_MAIN(GameBenchmark)
#include "bench_game.moc"
