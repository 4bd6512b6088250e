#include "golden_texts.h"
#include "message_box_answerer.h"
#include "saves.h"
#include "scripted_play.h"
#include "text_program.h"
#include "window_driver.h"

#include "terminal/line_splitter.h"
#include "window/window_part.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lines of piped input, as the program takes them.
QStringList linesOf(const QByteArray &input, bool &lastWithoutFeed)
{
    terminal::LineSplitter splitter(story::kMostLineBytes);
    QStringList lines;
    for (const std::string &line : splitter.take(std::string_view(input.constData(), std::size_t(input.size()))))
        lines << QString::fromStdString(line);
    // Input that stops without a line feed still has a last line, which finish() hands over: in
    // "n\r\n\r\n\r\n4" that is the "4".
    const std::optional<std::string> last = splitter.finish();
    lastWithoutFeed = last.has_value();
    if (last)
        lines << QString::fromStdString(*last);
    return lines;
}

// What the session says to piped input, which no terminal echoes.
ScriptedPlay playedByPipe(const QByteArray &input, const QByteArray &saved)
{
    ScriptedPlay play(ScriptedPlay::Echo::None, saved.isEmpty() ? std::nullopt : std::optional(saved.toStdString()));
    bool unused = false;
    for (const QString &line : linesOf(input, unused)) {
        play.type(line.toStdString());
        // Ends without endInput(), because leaving by "q" must write no save while the end of
        // input does. Lines after the "q" are not played either.
        if (play.lastReply().ends)
            return play;
    }
    play.endInput();
    return play;
}

// The same lines given to the window: its buttons, its text, its menu, its
// title picture; and the end of input as closing it.
void playInWindow(Form1 &form, const QByteArray &input)
{
    bool unused = false;
    for (const QString &line : linesOf(input, unused)) {
        // Trimming also takes off the "\r" of a Windows line end, so a line holding only "\r"
        // counts as empty.
        const QString command = line.trimmed();
        // Asked again for each line, since the line before may have left the title screen.
        const bool onTitle = child<QWidget>(form, "Frame2")->isVisible();
        if (command.isEmpty()) {
            onTitle ? form.Image2_Click() : clickText(form);
        } else if (command.size() == 1 && command.front() >= u'1' && command.front() <= u'4') {
            // The digits count from 1 and story::Button from 0, so "3" gives '3' - '1' = 2, the
            // third button.
            QPushButton *button = verbButton(form, story::Button(command.front().unicode() - u'1'));
            if (!onTitle && !button->text().isEmpty())
                QTest::mouseClick(button, Qt::LeftButton);
        } else if (command == QLatin1String("s")) {
            trigger(form, "idsave");
        } else if (command == QLatin1String("l")) {
            trigger(form, "idload");
        } else if (command == QLatin1String("n")) {
            trigger(form, "idstr");
        } else if (command == QLatin1String("q")) {
            trigger(form, "idend");
            // Returns before close(): closing stands for the end of input and saves, which leaving
            // by "q" must not do.
            return;
        }
    }
    form.close();
}

// What is left of a process that ended. The exit code -1 stays when run() fails, so a failed run
// cannot pass for one that ended with 0.
struct Finished {
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
};

// Closing the write channel is what tells the program that its input has ended; without it the
// program would wait for more until the 20 seconds are over. A process that does not start, hangs
// or crashes gives an empty Finished, and what it had printed is dropped.
Finished run(const QStringList &command, const QByteArray &input)
{
    QProcess process;
    process.start(command.constFirst(), command.mid(1));
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

// A missing file gives nullopt, so it never compares equal to a file that is there but empty.
std::optional<QByteArray> saveIn(const ProgramFolder &folder)
{
    return folder.saveFileExists() ? std::optional(folder.saveFileBytes()) : std::nullopt;
}

// Starts the program on input that it answers in full, its input kept open
// (as a terminal's is while the player thinks); out gets what it printed.
bool answeredInFull(QProcess &process, const TextProgram &terminal, const QByteArray &input, QByteArray &out)
{
    process.start(terminal.command().constFirst(), terminal.command().mid(1));
    if (!process.waitForStarted())
        return false;
    process.write(input);
    // All but the line end that the end of input would print.
    const QByteArray answers = QByteArray::fromStdString(playedByPipe(input, {}).transcript()).chopped(1);
    QDeadlineTimer deadline(10000);
    // Output arrives in pieces, so they are joined until they equal the expected answers. The 10
    // seconds cover the whole loop, not each read. Output that differs never becomes equal, and
    // the loop then ends by the deadline or when nothing more can be read.
    while (out != answers && !deadline.hasExpired() && process.waitForReadyRead(int(deadline.remainingTime())))
        out += process.readAllStandardOutput();
    return out == answers;
}

// The file names of the libraries that a running process has mapped.
QStringList mappedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf(" /");
        if (path >= 0)
            names << QFileInfo(QString::fromLocal8Bit(line.mid(path + 1))).fileName();
    }
    names.removeDuplicates();
    return names;
}

// The mapped libraries that belong to a window: the window's own part, Qt's
// GUI modules, and what they draw and show with.
QStringList windowLibrariesIn(const QStringList &mapped)
{
    static const QStringList kWindowLibraries = {
        QLatin1String(window_part::kFileName), "libQt6Gui.", "libQt6Widgets.", "libQt6TextToSpeech.",
        "libQt6OpenGL.", "libQt6Svg.", "libQt6XcbQpa.", "libGL.", "libGLX.", "libEGL.", "libOpenGL.",
        "libX11.", "libxcb", "libxkbcommon", "libfontconfig.", "libfreetype.", "libharfbuzz.", "libpng"};
    QStringList found;
    for (const QString &name : mapped) {
        if (std::any_of(kWindowLibraries.begin(), kWindowLibraries.end(),
                        [&](const QString &library) { return name.startsWith(library); }))
            found << name;
    }
    return found;
}

} // namespace

class TextPipesTest : public QObject {
    Q_OBJECT

private slots:
    void scripts_data();
    void scripts();
    void requestsToStopEndAsClosing_data();
    void requestsToStopEndAsClosing();
    void closedOutputEndsAsClosing();
    void stalledReaderEndsAtOnce_data();
    void stalledReaderEndsAtOnce();
    void savesAreShared();
    void withoutDisplay_data();
    void withoutDisplay();
    void noDisplayNamesHowToPlay_data();
    void noDisplayNamesHowToPlay();
    void terminalMapsNoLibraryOfTheWindow();
    void onlyTheWindowNeedsItsLibrary();
};

void TextPipesTest::scripts_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("savedBefore"); // empty: no save file
    QTest::addColumn<std::optional<QByteArray>>("savedAfter");

    // Three lines: "n" starts over, and two empty lines read the opening to its end.
    const QByteArray toTheHouse = "n\n\n\n";
    QTest::newRow("to-the-map") << toTheHouse + "4\n" << QByteArray() << std::optional(saveOf({9, 0, 0, 0, 0}));
    // The "q" comes on the map, yet the file keeps what Start over wrote; the "2" after it must
    // have no effect.
    QTest::newRow("exit-writes-nothing") << toTheHouse + "4\nq\n2\n" << QByteArray() << std::optional(kFreshSave);
    QTest::newRow("exit-on-title") << QByteArray("q\n") << QByteArray() << std::optional<QByteArray>();
    QTest::newRow("nothing-typed") << QByteArray() << QByteArray() << std::optional<QByteArray>();
    QTest::newRow("windows-line-ends-last-unended")
        << QByteArray("n\r\n\r\n\r\n4") << QByteArray() << std::optional(saveOf({9, 0, 0, 0, 0}));
    QTest::newRow("bad-lines-change-nothing")
        << toTheHouse + "look\n2\n3\n\n" + QByteArray(100000, 'x') + "\n4\n" << QByteArray()
        << std::optional(saveOf({9, 0, 0, 0, 0}));
    // Saved at Kanbar's in scene 20; "2" and an empty line then lead to the game-over screen, "l"
    // loads, and "q" writes nothing, so 20 stays.
    QTest::newRow("save-game-over-load") << toTheHouse + "4\n3\ns\n2\n\nl\nq\n" << QByteArray()
                                         << std::optional(saveOf({20, 0, 0, 0, 0}));
    // The "s" falls in the middle of the speech. The two empty lines after it read the speech out,
    // and only then does the second number become 1, which the save at the end of input records.
    QTest::newRow("save-in-speech") << toTheHouse + "4\n2\n2\ns\n\n\n" << QByteArray()
                                    << std::optional(saveOf({10, 1, 0, 0, 0}));
    // The empty line loads scene 30 from the title screen, "4" goes to the map, and the end of
    // input saves scene 9 with the other numbers kept.
    QTest::newRow("title-loads-save") << QByteArray("\n4\n") << saveOf({30, 1, 1, 0, 0})
                                      << std::optional(saveOf({9, 1, 1, 0, 0}));
    QTest::newRow("title-finds-no-save") << QByteArray("\nn\n") << QByteArray() << std::optional(kFreshSave);
}

void TextPipesTest::scripts()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, savedBefore);
    QFETCH(std::optional<QByteArray>, savedAfter);

    TextProgram terminal;
    ShownWindow window;
    MessageBoxAnswerer boxes;
    // Both folders need the file before the first line is played, as an empty line on the title
    // screen loads it.
    if (!savedBefore.isEmpty()) {
        terminal.folder().writeSaveFile(savedBefore);
        window.folder.writeSaveFile(savedBefore);
    }

    const Finished finished = run(terminal.command(), input);
    // A run that failed also has empty errors; the exit code on the next line tells it apart.
    QCOMPARE(finished.err, QByteArray());
    QCOMPARE(finished.exitCode, 0);
    const ScriptedPlay session = playedByPipe(input, savedBefore);
    QCOMPARE(QString::fromUtf8(finished.out), QString::fromStdString(session.transcript()));
    QCOMPARE(saveIn(terminal.folder()), savedAfter);
    // The same bytes as the session's own writer gives.
    QCOMPARE(saveIn(terminal.folder()), session.saved() ? std::optional(QByteArray::fromStdString(*session.saved()))
                                                         : std::nullopt);

    playInWindow(window.form, input);
    QCOMPARE(saveIn(window.folder), savedAfter);
    QVERIFY(boxes.seen().isEmpty());
}

void TextPipesTest::requestsToStopEndAsClosing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("sigterm") << int(SIGTERM) << false;
    QTest::newRow("sighup") << int(SIGHUP) << false;
    QTest::newRow("sigint") << int(SIGINT) << false;
    // Nobody may be there to read the screen: a failed save is told on
    // standard error too, and the program ends with a failure.
    QTest::newRow("sigterm-save-fails") << int(SIGTERM) << true;
    QTest::newRow("sighup-save-fails") << int(SIGHUP) << true;
}

void TextPipesTest::requestsToStopEndAsClosing()
{
    QFETCH(int, number);
    QFETCH(bool, saveFails);
    TextProgram terminal;
    QProcess process;
    // In KaQ's speech, which a later load would begin again.
    const QByteArray input = "n\n\n\n4\n2\n2\n\n";
    QByteArray out;
    // The signal may come only after the last answer is out. Sent earlier, it could find the game
    // in another scene, and the save would differ.
    QVERIFY(answeredInFull(process, terminal, input, out));
    const QString save = terminal.folder().saveFilePath();
    if (saveFails) {
        // A folder where Start over wrote the file: the save refuses it.
        QVERIFY(QFile::remove(save));
        QVERIFY(QDir().mkdir(save));
    }

    ::kill(pid_t(process.processId()), number);
    QVERIFY(process.waitForFinished(10000));
    // A process killed by a signal it does not handle is reported as CrashExit, so this shows that
    // the program caught the signal and ended by itself.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // Checked in both directions: the message with the path must appear when the save fails and be
    // absent when it does not.
    QCOMPARE(errors.contains(golden::kSaveFailed + u'\n' + QDir::toNativeSeparators(save) + u'\n'), saveFails);
    QCOMPARE(process.exitCode(), saveFails ? 1 : 0);
    if (saveFails)
        return;
    // The part read before the signal plus the rest must give the full transcript, including the
    // line end printed on closing.
    QCOMPARE(QString::fromUtf8(out + process.readAllStandardOutput()),
             QString::fromStdString(playedByPipe(input, {}).transcript()));
    // The second number is still 0, because one empty line does not finish the speech.
    QCOMPARE(saveIn(terminal.folder()), std::optional(saveOf({10, 0, 0, 0, 0})));
}

void TextPipesTest::closedOutputEndsAsClosing()
{
    TextProgram terminal;
    const QByteArray input = "n\n\n\n4\n";
    // All but the line end that the end of input would print.
    const QByteArray answers = QByteArray::fromStdString(playedByPipe(input, {}).transcript()).chopped(1);
    QProcess game;
    QProcess reader;
    // A reader that goes once it has the answers to the input, as "| head" does.
    game.setStandardOutputProcess(&reader);
    // The two processes have to be joined before either starts.
    game.start(terminal.command().constFirst(), terminal.command().mid(1));
    // Counted in bytes because the answers end in a prompt without a line end; a reader that
    // counts lines would wait for the rest of that line.
    reader.start(QStringLiteral("head"), {QStringLiteral("-c"), QString::number(answers.size())});
    QVERIFY(game.waitForStarted());
    game.write(input);
    QVERIFY(game.waitForBytesWritten(10000));
    // Once head has ended, the pipe has no reader, which is what makes the next answer fail. The
    // game's input stays open, so that cannot be its reason to end.
    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(reader.readAllStandardOutput(), answers);

    // The answer to the next line cannot be written.
    game.write("2\n");
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    // Scene 10, not 9: the "2" was played before its answer failed to be written.
    QCOMPARE(saveIn(terminal.folder()), std::optional(saveOf({10, 0, 0, 0, 0})));
}

void TextPipesTest::stalledReaderEndsAtOnce_data()
{
    QTest::addColumn<QString>("end"); // a signal's name, "end-of-input", or "hang-up-and-end-of-input"
    QTest::addColumn<bool>("saveFails");
    for (const char *end : {"sigterm", "sighup", "sigint", "end-of-input", "hang-up-and-end-of-input"}) {
        QTest::newRow(end) << QString::fromLatin1(end) << false;
        QTest::newRow(QByteArray(end) + "-save-fails") << QString::fromLatin1(end) << true;
    }
}

void TextPipesTest::stalledReaderEndsAtOnce()
{
    QFETCH(QString, end);
    QFETCH(bool, saveFails);
    // An installed copy, which saves in the user's folder; that folder's
    // name would retitle and clear a terminal that printed it as it is.
    QTemporaryDir folder;
    const QDir base(folder.path());
    QVERIFY(base.mkdir(QStringLiteral("game")));
    const QString program = base.filePath(QStringLiteral("game/morketta"));
    QVERIFY(QFile::copy(QStringLiteral(GAME_DIR "/morketta"), program));
    const QString dataHome = base.filePath(QStringLiteral("data\x1b]0;owned\x07\x1b[2J"));
    const QString save = dataHome + QStringLiteral("/morketta/sp.quenz");
    // A folder in the save's place: every save fails, the last one too.
    QVERIFY(QDir().mkpath(saveFails ? save : QFileInfo(save).path()));

    // A reader that never reads: once the pipe is full, every write waits.
    const QString fifo = base.filePath(QStringLiteral("reader"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    QProcess game;
    game.setStandardOutputFile(fifo);
    const QStringList command = ::withoutDisplay(program, {QStringLiteral("--text")},
                                                 {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("XDG_DATA_HOME=") + dataHome});
    game.start(command.constFirst(), command.mid(1));
    QVERIFY(game.waitForStarted());
    // To the map, then far more answers than a pipe holds.
    QByteArray input = "n\n\n\n4\n";
    for (int line = 0; line < 20000; ++line)
        input += "look\n";
    game.write(input);
    QTest::qWait(300);
    QCOMPARE(game.state(), QProcess::Running);

    QElapsedTimer ending;
    ending.start();
    if (end.endsWith(u"end-of-input"))
        game.closeWriteChannel();
    if (end == u"sigterm")
        ::kill(pid_t(game.processId()), SIGTERM);
    else if (end == u"sigint")
        ::kill(pid_t(game.processId()), SIGINT);
    else if (end == u"sighup" || end.startsWith(u"hang-up"))
        ::kill(pid_t(game.processId()), SIGHUP);
    QVERIFY(game.waitForFinished(5000));
    qInfo("ended in %lld ms with the reader stalled", ending.elapsed());
    ::close(reader);
    QVERIFY(ending.elapsed() < 1000);
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), saveFails ? 1 : 0);
    const QByteArray errors = game.readAllStandardError();
    if (saveFails) {
        QCOMPARE(QString::fromUtf8(errors),
                 golden::kSaveFailed + u'\n' + base.filePath(QStringLiteral("data\\x1B]0;owned\\x07\\x1B[2J"))
                     + QStringLiteral("/morketta/sp.quenz\n"));
    } else {
        QCOMPARE(errors, QByteArray());
        QFile saved(save);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), saveOf({9, 0, 0, 0, 0}));
    }
}

void TextPipesTest::savesAreShared()
{
    // Saved in the terminal at Kanbar's with the sword: the window loads it.
    TextProgram terminal;
    // "4" and "4" lead over the map to Naccho's, "3" takes the sword, "4" and "3" lead back over
    // the map to Kanbar's. "s" writes the file, and "q" leaves it as it is.
    const Finished played = run(terminal.command(), "n\n\n\n4\n4\n3\n4\n3\ns\nq\n");
    QCOMPARE(played.exitCode, 0);
    {
        MessageBoxAnswerer boxes;
        // Opened on the terminal program's own folder, so the window reads the very file that
        // program wrote.
        Form1 form(terminal.folder().path());
        form.show();
        trigger(form, "idload");
        const Screen screen = screenOf(form);
        QCOMPARE(screen.picture, QStringLiteral("kam"));
        QCOMPARE(screen.text, golden::kKanbar);
        // The third button offers the sword, so the load brought back what the player carries as
        // well as the scene.
        QCOMPARE(screen.captions.at(2), golden::kGiveSword);
        QVERIFY(boxes.seen().isEmpty());
    }

    // Saved in the window at Naccho's after the sword: the terminal loads it
    // from its title screen.
    StartedGame window;
    window.enter(at({.Scene = 30, .KaqMoved = 1}));
    play(window.form, Action::Command3);
    trigger(window.form, "idsave");
    const QByteArray saved = window.folder.saveFileBytes();
    QCOMPARE(saved, saveOf({30, 1, 1, 0, 0}));
    TextProgram loading;
    loading.folder().writeSaveFile(saved);
    const Finished loaded = run(loading.command(), "\nq\n");
    QCOMPARE(loaded.exitCode, 0);
    ScriptedPlay expected = playedByPipe("\nq\n", saved);
    QCOMPARE(QString::fromUtf8(loaded.out), QString::fromStdString(expected.transcript()));
    // Equal transcripts would also come from two plays that both failed to load; the picture shows
    // that the save was really taken.
    QCOMPARE(expected.play().game().shown().picture, std::string("nacn"));
}

void TextPipesTest::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing-named") << QStringList{} << true;
    QTest::newRow("x11-named") << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
    QTest::newRow("x11-display-name-empty") << QStringList{"DISPLAY="} << true;
    // Named, but no server is there to open it.
    QTest::newRow("x11-display-without-server") << QStringList{"DISPLAY=:97"} << true;
    QTest::newRow("x11-named-display-without-server") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:97"} << true;
    // A platform that needs no display is Qt's to try: the tests' own.
    QTest::newRow("offscreen-named") << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
}

void TextPipesTest::withoutDisplay()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, refused);
    TextProgram copy;
    QProcess process;
    const QStringList command = ::withoutDisplay(copy.program(), {}, settings);
    process.start(command.constFirst(), command.mid(1));
    QVERIFY(process.waitForStarted());
    const bool ended = process.waitForFinished(refused ? 10000 : 1500);
    QCOMPARE(ended, refused);
    if (!refused) {
        process.kill();
        process.waitForFinished();
        return;
    }
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.readAllStandardError(), "morketta: no display to open the window on; play in this terminal with: "
                                                 + QFile::encodeName(copy.program()) + " --text\n");
    QVERIFY(!copy.folder().saveFileExists());
}

void TextPipesTest::noDisplayNamesHowToPlay_data()
{
    QTest::addColumn<QString>("folderName"); // of the folder that holds the program
    QTest::addColumn<QString>("from");       // the shell's folder, under the one above that one
    QTest::addColumn<QString>("started");    // how the shell starts it there
    QTest::addColumn<QByteArray>("named");   // the command the line names

    QTest::newRow("by-name-on-path") << "game" << "." << "morketta" << QByteArray("morketta --text");
    QTest::newRow("by-relative-path") << "game" << "." << "game/morketta" << QByteArray("game/morketta --text");
    QTest::newRow("from-its-folder") << "game" << "game" << "./morketta" << QByteArray("./morketta --text");
    QTest::newRow("path-to-quote") << "it's a game" << "." << "\"it's a game/morketta\""
                                   << QByteArray("'it'\\''s a game/morketta' --text");
}

void TextPipesTest::noDisplayNamesHowToPlay()
{
    QFETCH(QString, folderName);
    QFETCH(QString, from);
    QFETCH(QString, started);
    QFETCH(QByteArray, named);
    QTemporaryDir place;
    QTemporaryDir dataHome;
    QVERIFY(QDir(place.path()).mkpath(folderName));
    const QString folder = QDir(place.path()).filePath(folderName);
    QVERIFY(QFile::copy(QStringLiteral(GAME_DIR "/morketta"), QDir(folder).filePath(QStringLiteral("morketta"))));
    const auto runInShell = [&](const QString &line) {
        QProcess shell;
        shell.setWorkingDirectory(QDir(place.path()).filePath(from));
        shell.setStandardInputFile(QProcess::nullDevice());
        const QStringList command =
            ::withoutDisplay(QStringLiteral("sh"), {QStringLiteral("-c"), line},
                             {QStringLiteral("PATH=") + folder + QStringLiteral(":/usr/bin:/bin"),
                              QStringLiteral("XDG_DATA_HOME=") + dataHome.path()});
        shell.start(command.constFirst(), command.mid(1));
        shell.waitForFinished(10000);
        return std::pair{shell.exitCode(), shell.readAllStandardError()};
    };

    const auto [refusedWith, told] = runInShell(started);
    QCOMPARE(refusedWith, 1);
    QCOMPARE(told, "morketta: no display to open the window on; play in this terminal with: " + named + "\n");
    // The command named plays there: the title screen, then the end of input.
    const auto [playedWith, errors] = runInShell(QString::fromLocal8Bit(named));
    QVERIFY2(playedWith == 0, errors.constData());
}

void TextPipesTest::terminalMapsNoLibraryOfTheWindow()
{
    // The same program with a window maps them, as the check must see.
    TextProgram copy;
    QProcess window;
    const QStringList command = ::withoutDisplay(copy.program(), {}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    window.start(command.constFirst(), command.mid(1));
    QVERIFY(window.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(windowLibrariesIn(mappedLibraries(window.processId())).size() >= 3, 10000);
    window.kill();
    window.waitForFinished();

    // In the middle of a game in the terminal, with every kind of answer shown.
    TextProgram terminal;
    QProcess process;
    QByteArray out;
    QVERIFY(answeredInFull(process, terminal, "n\n\n\n4\n2\n2\n\ns\n", out));
    const QStringList mapped = mappedLibraries(process.processId());
    QVERIFY(mapped.contains(QStringLiteral("morketta")));
    QCOMPARE(windowLibrariesIn(mapped), QStringList());
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
}

void TextPipesTest::onlyTheWindowNeedsItsLibrary()
{
    TextProgram copy;
    const QString library = QDir(copy.folder().path()).filePath(QLatin1String(window_part::kFileName));
    QVERIFY(QFile::remove(library));
    // The terminal plays as ever...
    const Finished played = run(copy.command(), "q\n");
    QCOMPARE(played.exitCode, 0);
    QVERIFY(played.err.isEmpty());
    // ...and the window names what it misses, and ends at once.
    const Finished window = run(::withoutDisplay(copy.program(), {}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")}), {});
    QCOMPARE(window.exitCode, 1);
    QVERIFY2(window.err.startsWith("morketta: the window cannot be opened: "), window.err.constData());
    QVERIFY2(window.err.contains(QFile::encodeName(library)), window.err.constData());
    QVERIFY(!copy.folder().saveFileExists());
}

// This main creates the application object that the windows in these tests need.
QTEST_MAIN(TextPipesTest)
#include "tst_text_pipes.moc"
