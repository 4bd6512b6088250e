// Checks how the pictures are stored: compressed PNG files that decode to
// exactly what their SVG sources draw.

#include "picture_views.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cstring>

namespace {

// About a sixth more than each picture takes today: room for retouching,
// none for a file written with little or no compression (raw RGB is 622 KB
// for a scene and 1.4 MB for the title).
const QHash<QString, qint64> kMostBytes{
    {"open", 200'000}, {"noth", 20'000}, {"ikiru", 60'000}, {"home", 29'000}, {"map", 33'000},  {"kq", 28'000},
    {"kqn", 106'000},  {"kam", 41'000},  {"kamk", 62'000},  {"nac", 33'000},  {"nacn", 33'000}, {"sen", 114'000},
};

// Drawn as the build draws it: opaque, on black, smoothed.
QImage renderedSource(const QString &name, const QSize &size)
{
    QSvgRenderer renderer(QStringLiteral(ART_SOURCE_DIR "/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

class TstPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void storedCompressedAsDrawn_data();
    void storedCompressedAsDrawn();
};

void TstPictureFiles::storedCompressedAsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("rendered");
    QTest::addColumn<qint64>("maxBytes");
    for (const story::Picture &p : story::kPictures) {
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << viewOf(p.name) * kStoredScale
                              << kMostBytes.value(QString::fromLatin1(p.name), 0);
    }
}

void TstPictureFiles::storedCompressedAsDrawn()
{
    QFETCH(QString, name);
    QFETCH(QSize, rendered);
    QFETCH(qint64, maxBytes);

    QFile file(QStringLiteral(GAME_ASSET_DIR "/%1.vorn").arg(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    QVERIFY2(bytes.size() <= maxBytes, qPrintable(QStringLiteral("%1 bytes").arg(bytes.size())));

    QImage stored = QImage::fromData(bytes, "png");
    QVERIFY(!stored.isNull());
    const QImage drawn = renderedSource(name, rendered);
    QVERIFY(!drawn.isNull());
    QCOMPARE(stored.size(), drawn.size());
    stored = stored.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        if (std::memcmp(stored.constScanLine(y), drawn.constScanLine(y), size_t(drawn.width()) * 4) != 0)
            QFAIL(qPrintable(QStringLiteral("row %1 differs from the source").arg(y)));
    }
}

QTEST_MAIN(TstPictureFiles)
#include "tst_picture_files.moc"
