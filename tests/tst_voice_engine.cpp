// The game's own voice against the real speech-dispatcher with Debian's
// espeak-ng data as installed: loaded only when switched on, and the credits
// heard to the end of each slide. Then against a server that stops
// answering: that one stopped after the first words, and a stand-in that
// takes the connection and never replies. Whatever the server does, every
// key is answered and painted at once, the player is told once, the game
// plays on silent, and the end waits for nothing.

#include "golden_texts.h"
#include "keyboard_driver.h"
#include "message_box_answerer.h"
#include "program_folder.h"
#include "road.h"
#include "saves.h"
#include "window_driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A key is answered and its frame painted within this; a human sees no lag.
constexpr double kMostKeyToFrameMs = 100;
// The end of the program, the last save included.
constexpr qint64 kMostEndingMs = 1000;
// Keys come this long after the server stops: past the voice's bound for an
// answer, or past its bound for opening.
constexpr int kPlayingMs = 4000;
constexpr int kPlayingWhileOpeningMs = 10500;

// Speech-dispatcher on a socket of its own, to a sound device that swallows
// everything; its log at the most detailed level holds each text it gets.
class SpeechServer {
public:
    SpeechServer()
    {
        const QString config = folder.filePath(QStringLiteral("config/speech-dispatcher"));
        QDir().mkpath(config);
        QFile conf(config + QStringLiteral("/speechd.conf"));
        if (conf.open(QIODevice::WriteOnly))
            conf.write("AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
                       "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\nDefaultModule espeak-ng\n");
        conf.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        // Its pid file too, apart from any server of the user's.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("speech-dispatcher"),
                      {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                       QStringLiteral("--log-level"), QStringLiteral("5"), QStringLiteral("--log-dir"), folder.path(),
                       QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                       QStringLiteral("--socket-path"), socket()});
    }
    ~SpeechServer()
    {
        ::kill(pid_t(process.processId()), SIGCONT);
        process.kill();
        process.waitForFinished();
    }

    QString socket() const { return folder.filePath(QStringLiteral("speechd.sock")); }
    // The server, for the voice of a program started after this.
    void serve() const { qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket())); }
    QString log() const
    {
        QFile file(folder.filePath(QStringLiteral("speech-dispatcher.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool waitFor(const QString &logged) const
    {
        QDeadlineTimer deadline(20000);
        while (!log().contains(logged) && !deadline.hasExpired())
            QTest::qWait(20);
        return log().contains(logged);
    }
    void stop() const { ::kill(pid_t(process.processId()), SIGSTOP); }

private:
    QTemporaryDir folder;
    QProcess process;
};

// A speech server's socket that takes connections and never reads a word.
class SilentServer {
public:
    SilentServer()
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket());
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::copy(name.begin(), name.end(), address.sun_path);
        descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(descriptor, 16) != 0) {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    ~SilentServer() { close(); }

    void close()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = -1;
    }

    bool listens() const { return descriptor >= 0; }
    QString socket() const { return folder.filePath(QStringLiteral("speechd.sock")); }

private:
    QTemporaryDir folder;
    int descriptor = -1;
};

// Presses key, and gives the time until the window has answered it and
// painted its next frame.
double keyToFrameMs(Form1 &form, Qt::Key key)
{
    QElapsedTimer elapsed;
    elapsed.start();
    press(form, key);
    form.repaint();
    return double(elapsed.nsecsElapsed()) / 1e6;
}

// Whether the process has mapped a library whose file name starts with name.
bool mapped(const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains('/' + name);
}

} // namespace

class VoiceEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void speechLoadedOnlyWhenSwitchedOn();
    void creditsWaitForTheSlideBefore();
    void stalledServer_data();
    void stalledServer();
    void programEndsWhileTheServerStalls();

private:
    QTemporaryDir nowhere;
};

void VoiceEngineTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty())
        QSKIP("speech-dispatcher is not installed");
    // The voice module, beside the program in the game folder.
    QCoreApplication::addLibraryPath(QStringLiteral(GAME_DIR));
    // No server of the user's is ever asked, nor one started for the test.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(nowhere.filePath(QStringLiteral("none"))));
}

void VoiceEngineTest::speechLoadedOnlyWhenSwitchedOn()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("the system does not tell which libraries are mapped");
    const QByteArray speech("libQt6TextToSpeech");
    QVERIFY(!mapped(speech));
    ShownWindow window(ShownWindow::Until::Active);
    startAtTheHouse(window.form);
    QVERIFY(!mapped(speech));
    bool answered = false;
    window.form.switchVoiceOn([&answered] { answered = true; });
    QVERIFY(mapped(speech));
    // Nothing serves here: the voice says so, and its thread is free to end.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
}

void VoiceEngineTest::creditsWaitForTheSlideBefore()
{
    const SpeechServer server;
    QVERIFY(server.waitFor(QStringLiteral("waiting for clients")));
    server.serve();
    ShownWindow window(ShownWindow::Until::Active);
    Form1 &form = window.form;
    startOver(form);
    for (int step = 0; step < 100 && form.gameState().Scene != 47; ++step) {
        const std::optional<Action> next = nextOnTheRoad(form.gameState());
        QVERIFY(next);
        play(form, *next);
    }
    QVERIFY(creditsTimer(form)->isActive());
    bool noEngine = false;
    form.switchVoiceOn([&noEngine] { noEngine = true; });
    form.take(story::Input::Repeat);
    QVERIFY(server.waitFor(QStringLiteral("702 END")));
    const qsizetype before = server.log().size();

    // The next tick while the first slide is still being read.
    form.Timer1_Timer();
    QVERIFY(server.waitFor(golden::kSlides[0].text));
    QDeadlineTimer begun(5000);
    while (!server.log().mid(before).contains(QLatin1String("701 BEGIN")) && !begun.hasExpired())
        QTest::qWait(10);
    QTest::qWait(100);
    form.Timer1_Timer();
    QVERIFY(server.waitFor(golden::kSlides[1].text));
    const QString heard = server.log().mid(before);
    QVERIFY(heard.indexOf(golden::kSlides[0].text) < heard.indexOf(golden::kSlides[1].text));
    QVERIFY2(!heard.contains(QLatin1String("CANCEL")), "a slide cut off the one before");
    QVERIFY(!noEngine);
}

void VoiceEngineTest::stalledServer_data()
{
    QTest::addColumn<bool>("standIn");
    // The voice has spoken, then the server stops answering: told in a box.
    QTest::newRow("server-stopped-after-first-words") << false;
    // The voice never opens: told as no engine, where it was asked for.
    QTest::newRow("server-that-never-answers") << true;
}

void VoiceEngineTest::stalledServer()
{
    QFETCH(bool, standIn);
    std::optional<SpeechServer> server;
    SilentServer silent;
    if (standIn) {
        QVERIFY(silent.listens());
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(silent.socket()));
    } else {
        server.emplace();
        QVERIFY(server->waitFor(QStringLiteral("waiting for clients")));
        server->serve();
    }

    MessageBoxAnswerer answerer;
    int toldNoEngine = 0;
    QElapsedTimer ending;
    {
        ShownWindow window(ShownWindow::Until::Active);
        Form1 &form = window.form;
        QElapsedTimer opening;
        opening.start();
        form.switchVoiceOn([&toldNoEngine] { ++toldNoEngine; });
        if (server) {
            // The title's words, said once the engine is open.
            form.take(story::Input::Repeat);
            QVERIFY(server->waitFor(golden::kTitle));
            qInfo("the voice opened and spoke within %lld ms", opening.elapsed());
            server->stop();
        }

        double slowest = 0;
        int keys = 0;
        QElapsedTimer playing;
        playing.start();
        startOver(form);
        while (playing.elapsed() < (standIn ? kPlayingWhileOpeningMs : kPlayingMs)) {
            // On and on through the opening, the house and the map.
            for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Space, Qt::Key_R, Qt::Key_4, Qt::Key_1}) {
                slowest = std::max(slowest, keyToFrameMs(form, key));
                ++keys;
                QTest::qWait(100);
            }
            startOver(form);
        }
        qInfo("%d keys while the server was stalled: the slowest answered and painted in %.2f ms", keys, slowest);
        QVERIFY2(slowest < kMostKeyToFrameMs, QByteArray::number(slowest));
        const qsizetype toldInBox = std::ranges::count(answerer.seen(), golden::kNoVoice, &MessageBoxAnswerer::Seen::text);
        QCOMPARE(toldInBox, standIn ? 0 : 1);
        QCOMPARE(toldNoEngine, standIn ? 1 : 0);

        // Closing saves the game in progress, the fresh one of Start over.
        startOver(form);
        QVERIFY(QFile::remove(window.folder.saveFilePath()));
        ending.start();
        QCOMPARE(form.saveAsTheProgramEnds(), 0);
        QCOMPARE(window.folder.saveFileBytes(), kFreshSave);
    }
    qInfo("the program ended in %lld ms", ending.elapsed());
    QVERIFY(ending.elapsed() < kMostEndingMs);
    // The server goes: the voice's thread comes back, to nobody, before the
    // test's own end.
    server.reset();
    silent.close();
    QTest::qWait(1000);
}

void VoiceEngineTest::programEndsWhileTheServerStalls()
{
    // The real program, in a game folder of its own, its voice opening on a
    // server that never answers when the system asks it to stop.
    ProgramFolder folder;
    for (const char *file : {"morketta", "morketta-window.so", "morketta-voice.so"})
        QVERIFY(QFile::copy(QStringLiteral(GAME_DIR "/") + QLatin1String(file), QDir(folder.path()).filePath(QLatin1String(file))));
    QVERIFY(QFile::setPermissions(QDir(folder.path()).filePath(QStringLiteral("morketta")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    SilentServer silent;
    QVERIFY(silent.listens());
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + silent.socket());
    game.setProcessEnvironment(environment);
    game.start(QDir(folder.path()).filePath(QStringLiteral("morketta")), {QStringLiteral("--speak")});
    QVERIFY(game.waitForStarted());
    QTest::qWait(1000);
    QCOMPARE(game.state(), QProcess::Running);

    QElapsedTimer ending;
    ending.start();
    ::kill(pid_t(game.processId()), SIGTERM);
    QVERIFY(game.waitForFinished(5000));
    qInfo("the program ended in %lld ms", ending.elapsed());
    QVERIFY(ending.elapsed() < kMostEndingMs);
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

QTEST_MAIN(VoiceEngineTest)
#include "tst_voice_engine.moc"
