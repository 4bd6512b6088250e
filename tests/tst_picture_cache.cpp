#include "window/picture_cache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QSize kView(135, 96);

// A picture of one colour, written as PNG without compression: pictures of
// one size give files of one size, so that only the file's times and place
// tell them apart.
void writePicture(const QString &path, const QColor &colour, const QSize &size = QSize(54, 38))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG", 100));
}

QColor middleOf(const QImage &image) { return image.pixelColor(image.rect().center()); }

} // namespace

// A picture shown again is neither decoded nor scaled again, while any change
// of its file shows at once.
class PictureCacheTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shownAgainIsKept();
    void changeShowsAtOnce_data();
    void changeShowsAtOnce();
    void scaledForTheScreen_data();
    void scaledForTheScreen();
    void unreadableIsNotKept();

private:
    QString file(const QString &name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
};

void PictureCacheTest::initTestCase()
{
    QVERIFY(folder.isValid());
    for (const char *name : {"red.vorn", "rewritten.vorn", "replaced.vorn", "removed.vorn"})
        writePicture(file(QLatin1String(name)), Qt::red);
    writePicture(file(QStringLiteral("green.vorn")), Qt::green);
    writePicture(file(QStringLiteral("large.vorn")), Qt::red, kView * 4);
    // Only files that have settled are kept.
    QTest::qSleep(int(files::kTimeStepNs / 1'000'000) + 100);
}

void PictureCacheTest::shownAgainIsKept()
{
    PictureCache cache;
    QString whyNot;
    const QImage first = cache.scaled(file(QStringLiteral("red.vorn")), kView, 1, &whyNot);
    QCOMPARE(first.size(), kView);
    QCOMPARE(middleOf(first), QColor(Qt::red));
    // The very image again: nothing was decoded or scaled anew.
    QCOMPARE(cache.scaled(file(QStringLiteral("red.vorn")), kView, 1, &whyNot).cacheKey(), first.cacheKey());
    // Another file has its own.
    QCOMPARE(middleOf(cache.scaled(file(QStringLiteral("green.vorn")), kView, 1, &whyNot)), QColor(Qt::green));
    QCOMPARE(cache.scaled(file(QStringLiteral("red.vorn")), kView, 1, &whyNot).cacheKey(), first.cacheKey());
}

void PictureCacheTest::changeShowsAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("settled"); // shown first long after it was written
    // Rewritten in place: same place, same size, only the times differ.
    QTest::newRow("rewritten-in-place") << "rewritten.vorn" << true;
    // Another file renamed over it with the old modification time, as a copy
    // that keeps times does: only its place and change time differ.
    QTest::newRow("replaced-keeping-its-time") << "replaced.vorn" << true;
    QTest::newRow("removed-and-put-back") << "removed.vorn" << true;
    // Rewritten within the same step of the file system's clock as it was
    // first written and shown, so that even its times may be the same.
    QTest::newRow("rewritten-at-once") << "fresh.vorn" << false;
}

void PictureCacheTest::changeShowsAtOnce()
{
    QFETCH(QString, name);
    QFETCH(bool, settled);
    const QString path = file(name);
    if (!settled)
        writePicture(path, Qt::red);
    PictureCache cache;
    QString whyNot;
    QCOMPARE(middleOf(cache.scaled(path, kView, 1, &whyNot)), QColor(Qt::red));
    const QDateTime modified = QFileInfo(path).lastModified();
    const qint64 size = QFileInfo(path).size();

    if (name == QLatin1String("replaced.vorn")) {
        const QString replacement = file(QStringLiteral("replacement.vorn"));
        writePicture(replacement, Qt::blue);
        QFile times(replacement);
        QVERIFY(times.open(QIODevice::ReadWrite));
        QVERIFY(times.setFileTime(modified, QFileDevice::FileModificationTime));
        times.close();
        QVERIFY(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()) == 0);
    } else if (name == QLatin1String("removed.vorn")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(cache.scaled(path, kView, 1, &whyNot).isNull());
        QVERIFY(!whyNot.isEmpty());
        writePicture(path, Qt::blue);
    } else {
        writePicture(path, Qt::blue);
    }
    QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE(middleOf(cache.scaled(path, kView, 1, &whyNot)), QColor(Qt::blue));
}

void PictureCacheTest::scaledForTheScreen_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("1x") << qreal(1) << kView;
    QTest::newRow("2x") << qreal(2) << kView * 2;
    // The file's own size: the decoded picture itself, not a copy of it.
    QTest::newRow("4x") << qreal(4) << kView * 4;
}

void PictureCacheTest::scaledForTheScreen()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    const QString path = file(QStringLiteral("large.vorn"));
    PictureCache cache;
    QString whyNot;
    // Shown at another scale first, which a change of scale must not find.
    QVERIFY(!cache.scaled(path, kView, ratio == 1 ? 2 : 1, &whyNot).isNull());
    const QImage shown = cache.scaled(path, kView, ratio, &whyNot);
    QCOMPARE(shown.size(), pixels);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.deviceIndependentSize().toSize(), kView);
}

void PictureCacheTest::unreadableIsNotKept()
{
    const QString path = file(QStringLiteral("broken.vorn"));
    QFile garbage(path);
    QVERIFY(garbage.open(QIODevice::WriteOnly) && garbage.write("not a picture") > 0);
    garbage.close();
    PictureCache cache;
    QString whyNot;
    QVERIFY(cache.scaled(path, kView, 1, &whyNot).isNull());
    QVERIFY(!whyNot.isEmpty());
    // Mended in place, it shows at the next call.
    writePicture(path, Qt::red);
    QCOMPARE(middleOf(cache.scaled(path, kView, 1, &whyNot)), QColor(Qt::red));
    // A folder in its place is no picture either.
    QVERIFY(QFile::remove(path) && QDir(folder.path()).mkdir(QStringLiteral("broken.vorn")));
    whyNot.clear();
    QVERIFY(cache.scaled(path, kView, 1, &whyNot).isNull());
    QVERIFY(!whyNot.isEmpty());
}

QTEST_MAIN(PictureCacheTest)
#include "tst_picture_cache.moc"
