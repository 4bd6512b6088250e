/*
 * Starts the built program as a child process with many argument lists and checks its exit code
 * and both output streams, then calls readCommandLine directly for the arguments that lead to
 * play. Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once
 * for each row. The last test starts the program without arguments on a private X server and
 * requires it to keep running and print nothing.
 */
#include "command_line.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kProgram = QDir(QStringLiteral(GAME_DIR)).filePath(QStringLiteral("morketta"));
// A QByteArray, so that a literal + kHint in the rows joins text; two plain literals could not be
// added. Each row with exit code 2 ends with it.
const QByteArray kHint = "Try 'morketta --help' for more information.\n";

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutWindow_data();
    void answersWithoutWindow();
    void playOptionsRead_data();
    void playOptionsRead();
    void normalStartIsQuiet();
};

void CommandLineTest::answersWithoutWindow_data()
{
    // QFETCH finds columns by name and checks their type, so both must match the fetches in
    // answersWithoutWindow. Each row gives its values in this order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out"); // what standard output begins with
    QTest::addColumn<QByteArray>("err"); // all of standard error

    // Only the beginning of the output is compared, so the help text below this line can change
    // without touching the rows.
    const QByteArray usage = "Usage: morketta [--scale N] [--speak] [--lang CODE]\n";
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("morketta " MORKETTA_VERSION "\n")
                             << QByteArray();
    // A valid option before --help does not turn the run into play.
    QTest::newRow("help-after-scale") << QStringList{"--scale", "2", "--help"} << 0 << usage << QByteArray();
    QTest::newRow("unknown-option") << QStringList{"--fullscreen"} << 2 << QByteArray()
                                    << "morketta: unrecognized option '--fullscreen'\n" + kHint;
    // Arguments are judged from left to right: --bogus is refused before --help is reached, so no
    // usage text is printed.
    QTest::newRow("unknown-before-help") << QStringList{"--bogus", "--help"} << 2 << QByteArray()
                                         << "morketta: unrecognized option '--bogus'\n" + kHint;
    // Qt's own options are not taken either: the game has no others than its own.
    QTest::newRow("qt-option") << QStringList{"-platform", "offscreen"} << 2 << QByteArray()
                               << "morketta: unrecognized option '-platform'\n" + kHint;
    QTest::newRow("extra-operand") << QStringList{"sp.quenz"} << 2 << QByteArray()
                                   << "morketta: extra operand 'sp.quenz'\n" + kHint;
    QTest::newRow("scale-without-value") << QStringList{"--scale"} << 2 << QByteArray()
                                         << "morketta: option '--scale' requires an argument\n" + kHint;
    QTest::newRow("scale-too-big") << QStringList{"--scale", "5"} << 2 << QByteArray()
                                   << "morketta: invalid scale '5' (give a whole number from 1 to 4)\n" + kHint;
    // 0 and 5 lie just outside the range 1 to 4. This row also covers the joined form with =.
    QTest::newRow("scale-zero") << QStringList{"--scale=0"} << 2 << QByteArray()
                                << "morketta: invalid scale '0' (give a whole number from 1 to 4)\n" + kHint;
    QTest::newRow("scale-fraction") << QStringList{"--scale", "1.5"} << 2 << QByteArray()
                                    << "morketta: invalid scale '1.5' (give a whole number from 1 to 4)\n" + kHint;
    // What the player typed is shown, but no terminal takes it as a command.
    QTest::newRow("operand-that-retitles") << QStringList{"\x1b]0;owned\x07"} << 2 << QByteArray()
                                           << "morketta: extra operand '\\x1B]0;owned\\x07'\n" + kHint;
    // The escape byte and the line feed each come out as four visible characters, \x1B and \x0A,
    // while the printable [2J between them stays as typed. The message therefore remains on one
    // line.
    QTest::newRow("scale-that-clears") << QStringList{"--scale=\x1b[2J\n"} << 2 << QByteArray()
                                       << "morketta: invalid scale '\\x1B[2J\\x0A' (give a whole number from 1 to 4)\n" + kHint;
}

void CommandLineTest::answersWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QProcess process;
    // No display: a program that tried to open its window here would fail.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set explicitly, because an inherited value such as offscreen would let a window open without
    // a display and the test would not notice.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(kProgram, arguments);
    // False on a timeout and also when the program could not be started; the test then stops here.
    QVERIFY(process.waitForFinished(10000));
    // Comes before the exit code, which means something only after a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Compared ahead of the exit code, so that a failing row shows the message the program gave.
    QCOMPARE(process.readAllStandardError(), err);
    const QByteArray printed = process.readAllStandardOutput();
    QVERIFY2(printed.startsWith(out), printed.constData());
    // Any output starts with an empty array, so the check above proves nothing for the rows that
    // expect silence. This one makes them fail on any output.
    QCOMPARE(printed.isEmpty(), out.isEmpty());
    QCOMPARE(process.exitCode(), exitCode);
}

void CommandLineTest::playOptionsRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("speak");
    // A scale of 0 means that no --scale was given. It cannot be confused with a typed value,
    // since --scale=0 is refused.
    QTest::newRow("none") << QStringList{} << 0 << false;
    QTest::newRow("smallest") << QStringList{"--scale", "1"} << 1 << false;
    QTest::newRow("joined") << QStringList{"--scale=3"} << 3 << false;
    QTest::newRow("largest") << QStringList{"--scale", "4"} << 4 << false;
    // Both spellings set the same value: 2 is read first, then 3 replaces it.
    QTest::newRow("last-wins") << QStringList{"--scale", "2", "--scale=3"} << 3 << false;
    QTest::newRow("speak") << QStringList{"--speak"} << 0 << true;
    QTest::newRow("speak-and-scale") << QStringList{"--scale", "2", "--speak"} << 2 << true;
}

// Calls the parser inside the test process, because these arguments would make the real program go
// on to open its window.
void CommandLineTest::playOptionsRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, scale);
    QFETCH(bool, speak);
    const CommandLine command = readCommandLine(arguments);
    QCOMPARE(command.action, CommandLine::Action::Play);
    QCOMPARE(command.scale, scale);
    QCOMPARE(command.speak, speak);
}

void CommandLineTest::normalStartIsQuiet()
{
    // A real X display, as on the player's desktop, with the session's
    // runtime folder that a desktop always provides.
    QProcess display;
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output, so test runs side by side do not collide.
    display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("800x600x24")});
    QVERIFY2(display.waitForStarted(), "Xvfb is part of the test set-up");
    // The number is written once the server is ready, so this wait also keeps the game from
    // connecting too early.
    QVERIFY(display.waitForReadyRead(10000));
    const QByteArray number = display.readLine().trimmed();
    QVERIFY(!number.isEmpty());
    QTemporaryDir runtime;
    // Qt warns on standard error about a runtime folder that others can access, and that warning
    // would break the check for silence below.
    QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner));

    // Declared after the display and the folder, so that a failed check, which returns early,
    // destroys the game before the things it uses.
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Lets Qt choose its platform as in a normal start. Without a Wayland display in the
    // environment, the game cannot land on the desktop of whoever runs the tests.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    game.setProcessEnvironment(environment);
    game.start(kProgram, {});
    QVERIFY(game.waitForStarted());
    // Long enough to open the window and draw the title picture.
    const bool ended = game.waitForFinished(2000);
    const QByteArray err = game.readAllStandardError();
    // Here the timeout is the good result: a game that ended within two seconds has failed, and
    // its standard error is shown as the reason.
    QVERIFY2(!ended, err.constData());
    QCOMPARE(err, QByteArray());
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
    game.kill();
    game.waitForFinished();
    // Stopped after the game, which would otherwise lose its display while still running.
    display.terminate();
    display.waitForFinished();
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
