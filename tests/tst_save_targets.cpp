// What a save does with whatever lies where the save file belongs: a regular
// file is replaced, a link to one is written through, and anything else (a
// dangling link, a FIFO, a device, a folder, or a link to one of them) is
// refused with the failure box and left exactly as it was.

#include "golden_texts.h"
#include "message_box_answerer.h"
#include "saves.h"
#include "unprivileged_user.h"
#include "window_driver.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

const QByteArray kHermit(saveOf({.Scene = 40, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));

// The mode bits of a file, as the system keeps them.
mode_t modeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// What lies at a path, the link itself rather than what it leads to.
QString kindAt(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device %1:%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    return QStringLiteral("other");
}

QByteArray bytesOf(const QString &path) // of a regular file only: a FIFO would block
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class SaveTargetsTest : public QObject {
    Q_OBJECT

private slots:
    void whatLiesAtTheSavePath_data();
    void whatLiesAtTheSavePath();
};

void SaveTargetsTest::whatLiesAtTheSavePath_data()
{
    // What lies at vorn/sp.quenz ("file", "private" for one only its owner
    // may read, "write-only" for one its owner may write but not read,
    // "read-only", "owner-read-only", "fifo", "folder", "device", "link" or
    // "nothing");
    // where a link leads, inside the program
    // folder; and what the save does.
    QTest::addColumn<QString>("atSave");
    QTest::addColumn<QString>("linkedTo"); // "" when atSave is no link
    QTest::addColumn<bool>("saved");

    QTest::newRow("nothing") << "nothing" << "" << true;
    QTest::newRow("regular-file") << "file" << "" << true;
    // A save keeps the permissions the player gave the file.
    QTest::newRow("private-file") << "private" << "" << true;
    QTest::newRow("write-only-file") << "write-only" << "" << true;
    QTest::newRow("link-to-private-file") << "link" << "private" << true;
    QTest::newRow("link-to-file") << "link" << "file" << true;
    QTest::newRow("link-to-link-to-file") << "link" << "link-to-file" << true;
    QTest::newRow("dangling-link") << "link" << "nothing" << false;
    QTest::newRow("link-to-fifo") << "link" << "fifo" << false;
    QTest::newRow("link-to-folder") << "link" << "folder" << false;
    QTest::newRow("link-to-device") << "link" << "device" << false;
    QTest::newRow("fifo") << "fifo" << "" << false;
    QTest::newRow("folder") << "folder" << "" << false;
    QTest::newRow("device") << "device" << "" << false;
    // The player's way of keeping a save from being replaced.
    // Root may write them, but the player's wish is in the mode: refused all the same.
    QTest::newRow("read-only-file") << "read-only" << "" << false;
    QTest::newRow("owner-read-only-file") << "owner-read-only" << "" << false;
    QTest::newRow("link-to-read-only-file") << "link" << "read-only" << false;
}

void SaveTargetsTest::whatLiesAtTheSavePath()
{
    QFETCH(QString, atSave);
    QFETCH(QString, linkedTo);
    QFETCH(bool, saved);

    if ((atSave == u"device" || linkedTo == u"device") && !runsAsRoot())
        QSKIP("only root makes device nodes");
    // Root's case: it may read the file, and Qt says it may do everything.
    if (atSave == u"write-only" && !runsAsRoot())
        QSKIP("only root reads a file that its owner may not read");

    ProgramFolder folder;
    const QString save = folder.saveFilePath();
    // Links lead out of the asset folder, as a player's link would.
    const QString target = QDir(folder.path()).filePath(QStringLiteral("kept/target"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));

    const auto make = [](const QString &kind, const QString &path) {
        static const QHash<QString, mode_t> modes = {{QStringLiteral("file"), 0644},
                                                     {QStringLiteral("private"), 0600},
                                                     {QStringLiteral("write-only"), 0200},
                                                     {QStringLiteral("read-only"), 0444},
                                                     {QStringLiteral("owner-read-only"), 0400}};
        if (modes.contains(kind)) {
            writeFile(path, kHermit);
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), modes.value(kind)), 0);
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == u"device") {
            // A node of its own for the system's null device, so that no
            // fault can touch the system's node.
            QCOMPARE(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        }
    };
    QString realTarget = save; // the file a save writes through
    if (atSave == u"link") {
        if (linkedTo == u"link-to-file") {
            const QString between = QDir(folder.path()).filePath(QStringLiteral("kept/between"));
            make(QStringLiteral("file"), target);
            QVERIFY(QFile::link(QStringLiteral("target"), between));
            QVERIFY(QFile::link(QStringLiteral("../kept/between"), save));
        } else {
            make(linkedTo, target);
            QVERIFY(QFile::link(QStringLiteral("../kept/target"), save));
        }
        realTarget = target;
    } else {
        make(atSave, save);
    }
    const QString saveBefore = kindAt(save);
    const QString targetBefore = kindAt(target);
    const QByteArray bytesBefore = bytesOf(realTarget);
    const mode_t modeBefore = modeOf(realTarget);

    MessageBoxAnswerer answerer;
    Form1 form(folder.path());
    trigger(form, "idstr");

    if (saved) {
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(bytesOf(realTarget), kFreshSave);
        // A link stays a link, and a save written through it reads back.
        QCOMPARE(kindAt(save), atSave == u"nothing" ? QStringLiteral("file") : saveBefore);
        QCOMPARE(kindAt(realTarget), QStringLiteral("file"));
        if (atSave != u"nothing")
            QCOMPARE(modeOf(realTarget), modeBefore);
        trigger(form, "idsave");
        Form1 next(folder.path());
        trigger(next, "idload");
        QCOMPARE(screenOf(next).text, golden::kOpening1);
    } else {
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text, golden::kSaveFailed + u'\n' + QDir::toNativeSeparators(save));
        QCOMPARE(kindAt(save), saveBefore);
        QCOMPARE(kindAt(target), targetBefore);
        QCOMPARE(bytesOf(realTarget), bytesBefore);
        QCOMPARE(modeOf(realTarget), modeBefore);
        if (linkedTo == u"folder")
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
    // Nothing of the save's own is left beside the file or the link.
    for (const QString &beside : {folder.assetFolder(), QFileInfo(target).absolutePath()}) {
        QStringList names = QDir(beside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeIf([](const QString &name) {
            return name.endsWith(QLatin1String(".vorn")) || name == u"sp.quenz" || name == u"target" || name == u"between";
        });
        QCOMPARE(names, QStringList());
    }
}

QTEST_MAIN(SaveTargetsTest)
#include "tst_save_targets.moc"
