#include "golden_texts.h"
#include "saves.h"
#include "seed.h"
#include "story/progress_format.h"
#include "story/scene_table.h"
#include "window_driver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// The files beside the save file that a save may have left.
QStringList temporariesBeside(const ProgramFolder &folder)
{
    return QDir(folder.assetFolder()).entryList({QStringLiteral(".sp.quenz.morketta-*")}, QDir::Files | QDir::Hidden);
}

// A child starts with the signal's default action, so that only what the
// program itself does at start-up can keep it alive.
void restoreFileSizeSignal(QProcess &process)
{
    process.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
}

// The signals a process ignores, from the kernel's report of it.
std::optional<quint64> ignoredSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return std::nullopt;
}

} // namespace

class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSaving();
    void saveBeyondFileSizeLimit_data();
    void saveBeyondFileSizeLimit();
    void programIgnoresFileSizeSignal();
};

void CrashSafetyTest::killedWhileSaving()
{
    ProgramFolder folder;
    folder.writeSaveFile(saveOf({.KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));
    // Exactly what the writer makes of a progress with all flags set, as
    // every file of the child is: an old or a new save, never a torn one.
    const auto complete = [](const QByteArray &bytes) {
        const std::optional<Progress> read = story::decodeProgress(std::string_view(bytes.constData(), bytes.size()));
        return read && read->KaqMoved == 1 && read->GotSword == 1 && read->GotFlute == 1 && read->FluteBlown == 1
            && story::encodeProgress(*read) == bytes.toStdString();
    };

    const quint32 seed = testSeed();
    QRandomGenerator random(seed);
    constexpr int kKills = 200;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess child;
        child.start(QStringLiteral(SAVE_LOOP), {folder.saveFilePath()});
        QVERIFY(child.waitForReadyRead(5000));
        QThread::usleep(random.bounded(3000u));
        child.kill();
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QByteArray bytes = folder.saveFileBytes();
        QVERIFY2(complete(bytes), qPrintable(QStringLiteral("seed %1, kill %2: torn file \"%3\"")
                                                          .arg(seed)
                                                          .arg(kill)
                                                          .arg(QString::fromLatin1(bytes.toPercentEncoding()))));
    }
    const QStringList temporaries = temporariesBeside(folder);
    qInfo("%d kills (seed %u); %lld left a temporary file behind", kKills, seed, qlonglong(temporaries.size()));

    // Once no save can still be writing them, a new start of the game clears
    // them, and Load resumes from the file.
    for (const QString &name : temporaries) {
        QFile file(QDir(folder.assetFolder()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    Form1 restarted(folder.path());
    QCOMPARE(temporariesBeside(folder), QStringList());
    trigger(restarted, "idload");
    // The child's scenes go round all numbers; one the story has is entered
    // with the file's flags, any other is refused as it would be untorn.
    const std::optional<Progress> last = story::decodeProgress(folder.saveFileBytes().toStdString());
    QVERIFY(last);
    QCOMPARE(restarted.gameState().FluteBlown == 1, story::findScene(last->Scene) != nullptr);
}

void CrashSafetyTest::saveBeyondFileSizeLimit_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("save") << "save";
    QTest::newRow("close") << "close";
}

void CrashSafetyTest::saveBeyondFileSizeLimit()
{
    QFETCH(QString, how);
    ProgramFolder folder;
    QProcess child;
    restoreFileSizeSignal(child);
    child.start(QStringLiteral(SAVE_UNDER_LIMIT), {folder.path(), how});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The box told the player, and the file from Start over stays whole.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
             golden::kSaveFailed + u'\n' + QDir::toNativeSeparators(folder.saveFilePath()));
    QCOMPARE(folder.saveFileBytes(), kFreshSave);
    QCOMPARE(temporariesBeside(folder), QStringList());
}

void CrashSafetyTest::programIgnoresFileSizeSignal()
{
    if (!QFile::exists(QStringLiteral("/proc/self/status")))
        QSKIP("the kernel does not report signal dispositions here");
    // The game itself, from its own folder, which its start-up must leave alone.
    QProcess game;
    restoreFileSizeSignal(game);
    game.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }());
    game.start(QStringLiteral(GAME_DIR "/morketta"), {});
    QVERIFY(game.waitForStarted(5000));
    const quint64 fileSizeBit = quint64(1) << (SIGXFSZ - 1);
    bool ignored = false;
    for (int wait = 0; wait < 200 && !ignored; ++wait) {
        const std::optional<quint64> mask = ignoredSignals(game.processId());
        QVERIFY(mask);
        ignored = (*mask & fileSizeBit) != 0;
        if (!ignored)
            QThread::msleep(25);
    }
    game.kill();
    game.waitForFinished(5000);
    QVERIFY2(ignored, "the program does not ignore the file size signal");
}

QTEST_MAIN(CrashSafetyTest)
#include "tst_crash_safety.moc"
