#include "program_folder.h"
#include "saves.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

// Whether the process has a handler for the signal (Linux shows them in
// /proc): only then does sending it test the program and not the default.
bool catches(qint64 pid, int number)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
    }
    return false;
}

} // namespace

class EndingTest : public QObject {
    Q_OBJECT

private slots:
    void signalsEndLikeClosing_data();
    void signalsEndLikeClosing();
};

void EndingTest::signalsEndLikeClosing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("midGame");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray checkpoint = saveOf({.Scene = 10, .GotSword = 1});
    QTest::newRow("sigterm-mid-game") << int(SIGTERM) << true << checkpoint;
    QTest::newRow("sighup-mid-game") << int(SIGHUP) << true << checkpoint;
    QTest::newRow("sigint-mid-game") << int(SIGINT) << true << checkpoint;
    // The program itself, on its title screen: closing there writes nothing.
    QTest::newRow("sigterm-title-screen") << int(SIGTERM) << false << QByteArray();
    QTest::newRow("sigint-title-screen") << int(SIGINT) << false << QByteArray();
}

void EndingTest::signalsEndLikeClosing()
{
    QFETCH(int, number);
    QFETCH(bool, midGame);
    QFETCH(QByteArray, saved);
    ProgramFolder folder;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (midGame) {
        child.start(QStringLiteral(GAME_UNTIL_SIGNAL), {folder.path()});
    } else {
        // A copy of the program, so that it finds its pictures and save file in
        // the temporary folder.
        const QString program = folder.path() + QStringLiteral("/morketta");
        QVERIFY(QFile::copy(QStringLiteral(GAME_DIR "/morketta"), program));
        child.start(program, {});
    }
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(catches(child.processId(), number), 10000);

    ::kill(pid_t(child.processId()), number);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(folder.saveFileExists(), !saved.isEmpty());
    if (!saved.isEmpty())
        QCOMPARE(folder.saveFileBytes(), saved);
}

QTEST_GUILESS_MAIN(EndingTest)
#include "tst_ending.moc"
