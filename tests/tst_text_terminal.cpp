#include "saves.h"
#include "scripted_play.h"
#include "text_program.h"
#include "window_driver.h"


#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace {

QString quotedForShell(const QStringList &command)
{
    QStringList quoted;
    for (QString argument : command)
        quoted << u'\'' + argument.replace(u'\'', QLatin1String("'\\''")) + u'\'';
    return quoted.join(u' ');
}

QStringList withoutEmptyEnd(QStringList lines)
{
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

const QString kExited = QStringLiteral("exited with ");

// A real terminal: a tmux server of the test's own with one pane, wide
// enough that no line wraps, running one command. A player types into it
// and reads its screen, as tmux's send-keys and capture-pane do.
class Terminal {
public:
    explicit Terminal(const QStringList &command)
    {
        // The pane stays when its program ends, so that the end can be read;
        // the shell then writes the exit status, which tmux itself may learn late.
        const QString shown = quotedForShell(command) + QStringLiteral("; echo \"%1$?\"").arg(kExited);
        run({"-f", "/dev/null", "set-option", "-g", "remain-on-exit", "on", ";", "new-session", "-d", "-x", "200",
             "-y", "50", "-s", "game", shown});
    }
    ~Terminal() { run({"kill-server"}); }

    void type(const std::string &line)
    {
        if (!line.empty())
            run({"send-keys", "-t", "game", "-l", QString::fromStdString(line)});
        run({"send-keys", "-t", "game", "Enter"});
    }
    void press(const QString &key) { run({"send-keys", "-t", "game", key}); }
    // Closes the terminal under the program, as a lost ssh connection does.
    void hangUp() { run({"kill-pane", "-t", "game"}); }

    // Every line the program wrote so far, without the empty rows below them
    // and what the shell and tmux add once it has ended.
    QStringList screen() const
    {
        QStringList lines = everything();
        while (!lines.isEmpty() && (lines.constLast().startsWith(QLatin1String("Pane is dead"))
                                    || lines.constLast().startsWith(kExited) || lines.constLast().isEmpty()))
            lines.removeLast();
        return lines;
    }

    // Waits until the screen shows what the session says of the same lines.
    bool shows(const ScriptedPlay &play, int timeoutMs = 10000) const
    {
        const QStringList expected = withoutEmptyEnd(transcriptLines(play.transcript()));
        QDeadlineTimer deadline(timeoutMs);
        while (screen() != expected) {
            if (deadline.hasExpired()) {
                qWarning("the terminal shows:\n%s\n\nnot:\n%s", qPrintable(screen().join(u'\n')),
                         qPrintable(expected.join(u'\n')));
                return false;
            }
            QTest::qWait(50);
        }
        return true;
    }
    // The program's exit status once it has ended.
    std::optional<int> exitStatus(int timeoutMs = 10000) const
    {
        std::optional<int> status;
        const bool ended = QTest::qWaitFor(
            [&] {
                for (const QString &line : everything()) {
                    if (line.startsWith(kExited))
                        status = line.mid(kExited.size()).toInt();
                }
                return status.has_value();
            },
            timeoutMs);
        return ended ? status : std::nullopt;
    }

private:
    QStringList everything() const
    {
        return withoutEmptyEnd(
            QString::fromUtf8(run({"capture-pane", "-p", "-J", "-S", "-", "-t", "game"})).split(u'\n'));
    }

    QByteArray run(QStringList arguments) const
    {
        QProcess tmux;
        tmux.start(QStringLiteral("tmux"), QStringList{"-S", dir.filePath(QStringLiteral("socket"))} + arguments);
        if (!tmux.waitForFinished(10000))
            qWarning("tmux did not answer");
        return tmux.readAllStandardOutput();
    }

    QTemporaryDir dir;
};

// Plays the lines on both, each once the terminal shows the answer to the one before.
bool typeBoth(Terminal &terminal, ScriptedPlay &play, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines) {
        if (!terminal.shows(play))
            return false;
        play.type(line);
        terminal.type(line);
    }
    return terminal.shows(play);
}

std::optional<QByteArray> saveIn(const ProgramFolder &folder)
{
    return folder.saveFileExists() ? std::optional(folder.saveFileBytes()) : std::nullopt;
}

const std::vector<std::string> kToTheMap{"n", "", "", "4"};

} // namespace

class TextTerminalTest : public QObject {
    Q_OBJECT

private slots:
    void roadToHappyEnd();
    void badLinesThenExit();
    void endsAsClosing_data();
    void endsAsClosing();
};

void TextTerminalTest::roadToHappyEnd()
{
    TextProgram program;
    Terminal terminal(program.command());
    ScriptedPlay play(ScriptedPlay::Echo::Typed);
    QVERIFY(typeBoth(terminal, play, typedRoad()));

    // The real roll: a slide every five seconds while the prompt waits.
    QElapsedTimer roll;
    roll.start();
    play.tick();
    QVERIFY(terminal.shows(play, 20000));
    const qint64 first = roll.elapsed();
    QCOMPARE(play.rollCredits(), 9);
    QVERIFY(terminal.shows(play, 70000));
    const qint64 last = roll.elapsed();
    // Seen a little late each, by polling: nine intervals lie between the two.
    QVERIFY2(first >= 4000 && last - first >= 44000,
             qPrintable(QStringLiteral("slides at %1 and %2 ms").arg(first).arg(last)));

    terminal.press(QStringLiteral("C-d"));
    play.endInput();
    QCOMPARE(terminal.exitStatus(), std::optional(0));
    QVERIFY(terminal.shows(play));

    // The window, played the same way and closed, writes the same file.
    StartedGame window;
    QVERIFY(playToTheEnd(window.form));
    window.form.close();
    QCOMPARE(saveIn(program.folder()), std::optional(saveOf({40, 1, 1, 1, 1})));
    QCOMPARE(saveIn(program.folder()), std::optional(QByteArray::fromStdString(play.saved().value_or(""))));
    QCOMPARE(saveIn(program.folder()), saveIn(window.folder));
}

void TextTerminalTest::badLinesThenExit()
{
    TextProgram program;
    Terminal terminal(program.command());
    ScriptedPlay play(ScriptedPlay::Echo::Typed);
    QVERIFY(typeBoth(terminal, play, {"n", "", "", "look", "2", "3", "", "？", "q"}));
    QCOMPARE(terminal.exitStatus(), std::optional(0));
    QVERIFY(terminal.shows(play));
    // Exit writes nothing: the file holds what Start over wrote.
    QCOMPARE(saveIn(program.folder()), std::optional(kFreshSave));
}

void TextTerminalTest::endsAsClosing_data()
{
    QTest::addColumn<QString>("place"); // the button pressed on the map
    QTest::addColumn<bool>("hangsUp");  // else the input ends
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("end-of-input") << "2" << false << saveOf({10, 0, 0, 0, 0});
    QTest::newRow("hang-up") << "4" << true << saveOf({30, 0, 0, 0, 0});
}

void TextTerminalTest::endsAsClosing()
{
    QFETCH(QString, place);
    QFETCH(bool, hangsUp);
    QFETCH(QByteArray, saved);

    TextProgram program;
    Terminal terminal(program.command());
    ScriptedPlay play(ScriptedPlay::Echo::Typed);
    std::vector<std::string> typed = kToTheMap;
    typed.push_back(place.toStdString());
    QVERIFY(typeBoth(terminal, play, typed));
    QCOMPARE(saveIn(program.folder()), std::optional(kFreshSave));

    if (hangsUp) {
        terminal.hangUp();
        // Only a game that caught the hang-up saves on its way out.
        QTRY_COMPARE_WITH_TIMEOUT(saveIn(program.folder()), std::optional(saved), 10000);
        return;
    }
    terminal.press(QStringLiteral("C-d"));
    play.endInput();
    QCOMPARE(terminal.exitStatus(), std::optional(0));
    QVERIFY(terminal.shows(play));
    QCOMPARE(saveIn(program.folder()), std::optional(saved));
}

QTEST_MAIN(TextTerminalTest)
#include "tst_text_terminal.moc"
