#include "golden_texts.h"
#include "program_folder.h"
#include "saves.h"
#include "window/window_part.h"

#include <QDir>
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
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("boxOpen"); // the version box waits for the player meanwhile
    const QByteArray checkpoint = saveOf({.Scene = 10, .GotSword = 1});
    QTest::newRow("sigterm-mid-game") << int(SIGTERM) << true << checkpoint << false << false;
    QTest::newRow("sighup-mid-game") << int(SIGHUP) << true << checkpoint << false << false;
    QTest::newRow("sigint-mid-game") << int(SIGINT) << true << checkpoint << false << false;
    // The program itself, on its title screen: closing there writes nothing.
    QTest::newRow("sigterm-title-screen") << int(SIGTERM) << false << QByteArray() << false << false;
    QTest::newRow("sigint-title-screen") << int(SIGINT) << false << QByteArray() << false << false;
    // Nobody answers a box while the system ends the program: a failed save
    // is told on standard error, and the program still ends, with a failure.
    QTest::newRow("sigterm-save-fails") << int(SIGTERM) << true << QByteArray() << true << false;
    QTest::newRow("sighup-save-fails") << int(SIGHUP) << true << QByteArray() << true << false;
    QTest::newRow("sigint-save-fails") << int(SIGINT) << true << QByteArray() << true << false;
    QTest::newRow("sigterm-while-a-box-is-open") << int(SIGTERM) << true << checkpoint << false << true;
    QTest::newRow("sigterm-save-fails-while-a-box-is-open") << int(SIGTERM) << true << QByteArray() << true << true;
}

void EndingTest::signalsEndLikeClosing()
{
    QFETCH(int, number);
    QFETCH(bool, midGame);
    QFETCH(QByteArray, saved);
    QFETCH(bool, saveFails);
    QFETCH(bool, boxOpen);
    ProgramFolder folder;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    if (midGame) {
        child.start(QStringLiteral(GAME_UNTIL_SIGNAL),
                    boxOpen ? QStringList{folder.path(), QStringLiteral("box")} : QStringList{folder.path()});
    } else {
        // A copy of the program and its window's library, so that it finds
        // its pictures and save file in the temporary folder.
        const QString program = folder.path() + QStringLiteral("/morketta");
        QVERIFY(QFile::copy(QStringLiteral(GAME_DIR "/morketta"), program));
        QVERIFY(QFile::copy(QStringLiteral(GAME_DIR "/") + QLatin1String(window_part::kFileName),
                            folder.path() + u'/' + QLatin1String(window_part::kFileName)));
        child.start(program, {});
    }
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(catches(child.processId(), number), 10000);
    QByteArray printed;
    if (boxOpen)
        QTRY_VERIFY_WITH_TIMEOUT((printed += child.readAllStandardOutput()).contains("box"), 10000);
    if (saveFails) {
        // A folder where Start over wrote the file: the save refuses it.
        QVERIFY(QFile::remove(folder.saveFilePath()));
        QVERIFY(QDir().mkdir(folder.saveFilePath()));
    }

    ::kill(pid_t(child.processId()), number);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), saveFails ? 1 : 0);
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    const QString told = golden::kSaveFailed + u'\n' + QDir::toNativeSeparators(folder.saveFilePath()) + u'\n';
    QVERIFY2(errors.contains(told) == saveFails, qPrintable(errors));
    QCOMPARE(QFileInfo(folder.saveFilePath()).isFile(), !saved.isEmpty());
    if (!saved.isEmpty())
        QCOMPARE(folder.saveFileBytes(), saved);
}

QTEST_GUILESS_MAIN(EndingTest)
#include "tst_ending.moc"
