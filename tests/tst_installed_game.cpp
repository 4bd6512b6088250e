#include "message_box_answerer.h"
#include "program_folder.h"
#include "window_driver.h"

#include "savefile/leftover_temporaries.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kKanbar(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
const QByteArray kFresh(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");

QByteArray bytesOf(const QString &path) // null when there is no file
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under a folder with its bytes, to show that nothing changed.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents.insert(QDir(folder).relativeFilePath(path), bytesOf(path));
    }
    return contents;
}

} // namespace

// Only the build's portable game folder saves beside its program; an
// installed game, which has no marker, saves in the user's data folder even
// where it could write into its own folder, as when root runs it.
class InstalledGameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savesOnlyInAPortableFolder_data();
    void savesOnlyInAPortableFolder();
};

void InstalledGameTest::initTestCase()
{
    // The user folder is named after the program, as in the game itself.
    QCoreApplication::setApplicationName(QStringLiteral("morketta"));
}

void InstalledGameTest::savesOnlyInAPortableFolder_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QByteArray>("gameSave"); // null: none in the game folder
    QTest::addColumn<bool>("savedInGameFolder");

    QTest::newRow("portable-folder") << true << QByteArray() << true;
    QTest::newRow("portable-folder-with-save") << true << kKanbar << true;
    QTest::newRow("installed-folder") << false << QByteArray() << false;
    QTest::newRow("installed-folder-with-old-save") << false << kKanbar << false;
}

void InstalledGameTest::savesOnlyInAPortableFolder()
{
    QFETCH(bool, portable);
    QFETCH(QByteArray, gameSave);
    QFETCH(bool, savedInGameFolder);

    ProgramFolder folder;
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    const QString userFile = QDir(dataHome.path()).filePath(QStringLiteral("morketta/sp.quenz"));
    if (!portable)
        folder.removePortableMarker();
    if (!gameSave.isNull())
        folder.writeSaveFile(gameSave);
    // What a save that a run killed long ago left behind.
    QFile leftover(savefile::temporaryFileFor(folder.saveFilePath()));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    QVERIFY(leftover.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    leftover.close();
    const QMap<QString, QByteArray> before = contentsOf(folder.path());

    MessageBoxAnswerer answerer;
    {
        Form1 form(folder.path());
        // Load reads the game folder's save while the user folder has none.
        if (!gameSave.isNull()) {
            trigger(form, "idload");
            QCOMPARE(int(form.gameState().Scene), 20);
        }
        trigger(form, "idstr");
        QVERIFY(answerer.seen().isEmpty());
    }

    if (savedInGameFolder) {
        QCOMPARE(folder.saveFileBytes(), kFresh);
        QVERIFY(!QFile::exists(userFile));
        // Only a portable folder's own leftovers are tidied.
        QVERIFY(!leftover.exists());
    } else {
        QCOMPARE(bytesOf(userFile), kFresh);
        // Not a file made, changed or removed, not even a probe or a leftover.
        QCOMPARE(contentsOf(folder.path()), before);
    }
}

QTEST_MAIN(InstalledGameTest)
#include "tst_installed_game.moc"
