#include "golden_texts.h"
#include "message_box_answerer.h"
#include "program_folder.h"
#include "saves.h"
#include "unprivileged_user.h"
#include "window_driver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kKanbar(saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1}));
const QByteArray kNaccho(saveOf({.Scene = 30, .KaqMoved = 1}));
const QByteArray kHermit(saveOf({.Scene = 40, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));
constexpr int kNoSaveLoaded = -1;

// Set in the child that plays as the unprivileged user: where the parent laid
// out the folders.
constexpr char kChildGameFolder[] = "SAVE_PLACE_GAME_FOLDER";

QByteArray bytesOf(const QString &path) // null when there is no file
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

void setWritable(const QString &path, bool writable)
{
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions all = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QVERIFY(QFile::setPermissions(path, writable ? readable | all : readable));
}

} // namespace

class SavePlaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savesWhereTheyCanBeWritten_data();
    void savesWhereTheyCanBeWritten();

private:
    void play(const QString &gameFolder, const QString &dataHome);
};

void SavePlaceTest::initTestCase()
{
    // The user folder is named after the program, as in the game itself.
    QCoreApplication::setApplicationName(QStringLiteral("morketta"));
}

void SavePlaceTest::savesWhereTheyCanBeWritten_data()
{
    QTest::addColumn<bool>("gameFolderWritable");
    QTest::addColumn<bool>("userFolderWritable");
    QTest::addColumn<QByteArray>("gameSave"); // null: none in the game folder
    QTest::addColumn<QByteArray>("userSave"); // null: none in the user folder
    QTest::addColumn<QString>("newer"); // with both saves: "game", "user", or "" when written at the same time
    QTest::addColumn<int>("loadedScene");
    QTest::addColumn<QString>("savedIn"); // "game", "user", or "" when the save fails

    QTest::newRow("writable-folder") << true << true << kKanbar << QByteArray() << "" << 20 << "game";
    QTest::newRow("read-only-folder") << false << true << QByteArray() << QByteArray() << "" << kNoSaveLoaded << "user";
    QTest::newRow("read-only-folder-with-old-save") << false << true << kKanbar << QByteArray() << "" << 20 << "user";
    QTest::newRow("user-folder-cannot-be-made") << false << false << kKanbar << QByteArray() << "" << 20 << "";
    // Load reads the save written last, wherever it lies; the next save goes
    // where this run saves, and is then the latest.
    QTest::newRow("writable-folder-newer-save") << true << true << kKanbar << kNaccho << "game" << 20 << "game";
    QTest::newRow("writable-folder-newer-user-save") << true << true << kKanbar << kNaccho << "user" << 30 << "game";
    QTest::newRow("writable-folder-saves-of-one-time") << true << true << kKanbar << kNaccho << "" << 20 << "game";
    QTest::newRow("writable-folder-only-user-save") << true << true << QByteArray() << kNaccho << "" << 30 << "game";
    QTest::newRow("read-only-folder-newer-user-save") << false << true << kKanbar << kNaccho << "user" << 30 << "user";
    QTest::newRow("read-only-folder-newer-save") << false << true << kKanbar << kNaccho << "game" << 20 << "user";
    QTest::newRow("read-only-folder-saves-of-one-time") << false << true << kKanbar << kNaccho << "" << 30 << "user";
}

void SavePlaceTest::savesWhereTheyCanBeWritten()
{
    QFETCH(bool, gameFolderWritable);
    QFETCH(bool, userFolderWritable);
    QFETCH(QByteArray, gameSave);
    QFETCH(QByteArray, userSave);
    QFETCH(QString, newer);

    const QByteArray childGameFolder = qgetenv(kChildGameFolder);
    if (!childGameFolder.isEmpty()) {
        play(QString::fromLocal8Bit(childGameFolder), qEnvironmentVariable("XDG_DATA_HOME"));
        return;
    }

    ProgramFolder folder;
    QTemporaryDir dataHome;
    if (!gameSave.isNull())
        folder.writeSaveFile(gameSave);
    const QString userFile = QDir(dataHome.path()).filePath(QStringLiteral("morketta/sp.quenz"));
    if (!userSave.isNull())
        writeFile(userFile, userSave);
    if (!gameSave.isNull() && !userSave.isNull()) {
        const QDateTime earlier = QDateTime::currentDateTime().addDays(-2);
        setModified(folder.saveFilePath(), newer == u"user" ? earlier : earlier.addSecs(3600));
        setModified(userFile, newer == u"game" ? earlier : earlier.addSecs(3600));
    }

    if (gameFolderWritable) {
        play(folder.path(), dataHome.path());
        return;
    }

    if (!runsAsRoot()) {
        setWritable(folder.assetFolder(), false);
        setWritable(dataHome.path(), userFolderWritable);
        const auto restore = qScopeGuard([&] {
            setWritable(folder.assetFolder(), true);
            setWritable(dataHome.path(), true);
        });
        play(folder.path(), dataHome.path());
        return;
    }

    // Root writes anywhere: the player runs as an unprivileged user instead,
    // to whom the game folder belongs to someone else. This very test program
    // plays this very row there, copied to where that user can reach it.
    QTemporaryDir programCopy;
    const QString copied = QDir(programCopy.path()).filePath(QStringLiteral("player"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copied));
    setWritable(programCopy.path(), false);
    setWritable(folder.path(), false);
    setWritable(dataHome.path(), userFolderWritable);
    if (!userSave.isNull()) {
        // The user's own save belongs to the user.
        const QString userFolder = QDir(dataHome.path()).filePath(QStringLiteral("morketta"));
        setWritable(userFolder, true);
        QVERIFY(QFile::setPermissions(QDir(userFolder).filePath(QStringLiteral("sp.quenz")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther));
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildGameFolder), folder.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    environment.insert(QStringLiteral("HOME"), dataHome.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command = asUnprivilegedUser(
        {copied, QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                             QString::fromLatin1(QTest::currentDataTag()))});
    child.start(command.front(), command.mid(1));
    QVERIFY2(child.waitForFinished(30000), qPrintable(child.errorString()));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    const QByteArray passed = "PASS   : SavePlaceTest::savesWhereTheyCanBeWritten(" + QByteArray(QTest::currentDataTag()) + ")";
    QVERIFY2(output.contains(passed), output.constData());
}

// The player's part: load, save elsewhere in the story, start again and load.
void SavePlaceTest::play(const QString &gameFolder, const QString &dataHome)
{
    QFETCH(int, loadedScene);
    QFETCH(QString, savedIn);
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const QString gameFile = QDir(gameFolder).filePath(QStringLiteral("vorn/sp.quenz"));
    const QString userFile = QDir(dataHome).filePath(QStringLiteral("morketta/sp.quenz"));
    const QByteArray gameBefore = bytesOf(gameFile);
    const QByteArray userBefore = bytesOf(userFile);

    {
        MessageBoxAnswerer answerer;
        Form1 form(gameFolder);
        trigger(form, "idload");
        if (loadedScene == kNoSaveLoaded) {
            QCOMPARE(screenOf(form).text, golden::kNoSaveScreen);
            trigger(form, "idstr"); // the only way on from there
        } else {
            QCOMPARE(int(form.gameState().Scene), loadedScene);
        }

        // Amid the hermit's talk, which saves as his arrival.
        form.gameState() = at({.Scene = 44, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1});
        trigger(form, "idsave");
        if (savedIn.isEmpty()) {
            QCOMPARE(answerer.seen().size(), 1);
            QCOMPARE(answerer.seen().front().text, golden::kSaveFailed + u'\n' + QDir::toNativeSeparators(userFile));
        } else {
            QVERIFY(answerer.seen().isEmpty());
        }
    }

    // Only the chosen file changes; a save left in the game folder never does.
    QCOMPARE(bytesOf(gameFile), savedIn == QLatin1String("game") ? kHermit : gameBefore);
    QCOMPARE(bytesOf(userFile), savedIn == QLatin1String("user") ? kHermit : userBefore);
    if (savedIn.isEmpty())
        return;

    // The next run finds what this one saved.
    Form1 next(gameFolder);
    trigger(next, "idload");
    QCOMPARE(int(next.gameState().Scene), 40);
}

QTEST_MAIN(SavePlaceTest)
#include "tst_save_place.moc"
