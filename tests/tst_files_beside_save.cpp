// The files beside the save: the game removes only the temporary files that
// its own interrupted saves left, and only once their writer is surely gone.
// A player's copies of the save, whatever their names, are never touched.

#include "savefile/leftover_temporaries.h"
#include "saves.h"
#include "window_driver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QByteArray kHermit(saveOf({.Scene = 40, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));

// The name of a temporary file that a save of sp.quenz makes.
const QString kLeftover = QStringLiteral(".sp.quenz.morketta-a1b2c3d4");

} // namespace

class FilesBesideSaveTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheGamesLeftoversGo_data();
    void onlyTheGamesLeftoversGo();
    void leftoversBesideAnySaveFile();
};

void FilesBesideSaveTest::onlyTheGamesLeftoversGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", "folder" or "link" (to a file elsewhere)
    QTest::addColumn<int>("minutesOld");
    QTest::addColumn<bool>("removed");

    // The player's own, however old, and whatever their shape.
    QTest::newRow("backup") << "sp.quenz.backup" << "file" << 48 * 60 << false;
    QTest::newRow("letters-and-digits") << "sp.quenz.old123" << "file" << 48 * 60 << false;
    QTest::newRow("a-date") << "sp.quenz.200101" << "file" << 48 * 60 << false;
    QTest::newRow("six-random-letters") << "sp.quenz.AbCdEf" << "file" << 48 * 60 << false;
    QTest::newRow("bak") << "sp.quenz.bak" << "file" << 48 * 60 << false;
    QTest::newRow("editor-backup") << "sp.quenz~" << "file" << 48 * 60 << false;
    QTest::newRow("hidden-copy") << ".sp.quenz" << "file" << 48 * 60 << false;
    // The game's own, once no save can still be writing it.
    // A save takes far less than the hour after which its temporary is a
    // leftover; no more than that hour is waited for.
    QTest::newRow("leftover-just-over-an-hour") << kLeftover << "file" << 61 << true;
    QTest::newRow("leftover-of-a-running-save") << kLeftover << "file" << 0 << false;
    QTest::newRow("leftover-just-under-an-hour") << kLeftover << "file" << 59 << false;
    QTest::newRow("leftover-name-on-a-folder") << kLeftover << "folder" << 2 * 60 << false;
    QTest::newRow("leftover-name-on-a-link") << kLeftover << "link" << 2 * 60 << false;
    QTest::newRow("other-case") << ".sp.quenz.morketta-A1B2C3D4" << "file" << 2 * 60 << false;
    QTest::newRow("longer") << ".sp.quenz.morketta-a1b2c3d4e" << "file" << 2 * 60 << false;
    QTest::newRow("shorter") << ".sp.quenz.morketta-a1b2c3d" << "file" << 2 * 60 << false;
    QTest::newRow("another-file's") << ".xsp.quenz.morketta-a1b2c3d4" << "file" << 2 * 60 << false;
}

void FilesBesideSaveTest::onlyTheGamesLeftoversGo()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, minutesOld);
    QFETCH(bool, removed);

    ProgramFolder folder;
    const QDir assets(folder.assetFolder());
    const QString path = assets.filePath(name);
    const QString elsewhere = QDir(folder.path()).filePath(QStringLiteral("elsewhere"));
    const auto place = [&] {
        if (kind == u"folder") {
            QVERIFY(assets.mkdir(name));
        } else {
            QFile file(kind == u"link" ? elsewhere : path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(kHermit);
            file.close();
            if (kind == u"link")
                QVERIFY(QFile::link(elsewhere, path));
        }
        const QDateTime when = QDateTime::currentDateTime().addSecs(-60 * minutesOld);
        QFile file(kind == u"link" ? elsewhere : path);
        if (kind != u"folder") {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
        }
    };
    const auto there = [&] { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); };

    // At start-up...
    place();
    std::optional<Form1> form(std::in_place, folder.path());
    QCOMPARE(!there(), removed);

    // ...once for the run: a save, be it Start over or Save, looks at no
    // other file, and leaves what appeared meanwhile to the next start.
    if (!there())
        place();
    for (const char *save : {"idstr", "idsave"}) {
        trigger(*form, save);
        QVERIFY(there());
        QCOMPARE(folder.saveFileBytes().size(), 25);
    }
    form.reset();
    form.emplace(folder.path());
    QCOMPARE(!there(), removed);
    if (!removed && kind != u"folder") {
        QCOMPARE(QFileInfo(path).isSymLink(), kind == u"link");
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), kHermit);
    }
}

void FilesBesideSaveTest::leftoversBesideAnySaveFile()
{
    // The save file may live elsewhere than the pictures, under another name;
    // its leftovers are found beside it and named after it.
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    for (const char *name : {".progress.txt.morketta-q1w2e3r4", "progress.txt.bak", ".sp.quenz.morketta-q1w2e3r4"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    savefile::removeLeftoverTemporaries(folder.filePath(QStringLiteral("progress.txt")));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral(".sp.quenz.morketta-q1w2e3r4"), QStringLiteral("progress.txt.bak")}));
}

QTEST_MAIN(FilesBesideSaveTest)
#include "tst_files_beside_save.moc"
