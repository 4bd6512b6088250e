// Checks the built pictures, the window icon and the picture descriptions
// as the game will load them.

#include "picture_views.h"
#include "story/pictures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QTransform>

#include <cmath>

namespace {

QString picturePath(const QString &name)
{
    return QStringLiteral(GAME_ASSET_DIR) + QLatin1Char('/') + name + ".vorn";
}

// Counts distinct ARGB values, so alpha matters: the same red, green and blue at two opacities are
// two colours.
int distinctColours(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(line[x]);
    }
    return int(colours.size());
}

// Share of pixels that differ plainly between two pictures, compared at one
// common size so the title (other proportions) can be compared too.
QImage toSize(const QImage &image, const QSize &size)
{
    // Each axis has its own factor, so proportions are given up for a common size: 1080 x 960
    // brought to 270 x 192 is scaled by 0.25 across and 0.2 down.
    const QTransform scale = QTransform::fromScale(double(size.width()) / image.width(),
                                                   double(size.height()) / image.height());
    // The transformed image can come out a pixel off through rounding; the copy makes the size
    // exact, so that changedShare() can walk both images with the same indexes.
    return image.transformed(scale, Qt::SmoothTransformation)
        .copy(QRect(QPoint(0, 0), size))
        .convertToFormat(QImage::Format_RGB32);
}

double changedShare(const QImage &a, const QImage &b)
{
    // Both pictures shrink to 270 x 192, which is 51840 pixels, and this keeps comparing every
    // pair affordable.
    const QSize size(270, 192);
    const QImage sa = toSize(a, size);
    const QImage sb = toSize(b, size);
    qint64 changed = 0;
    for (int y = 0; y < size.height(); ++y) {
        const auto *la = reinterpret_cast<const QRgb *>(sa.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(sb.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The channel that differs most decides. Differences of 3, 30 and 0 give 30 and count
            // as a change; 24 in all three channels does not.
            const int d = std::max({std::abs(qRed(la[x]) - qRed(lb[x])),
                                    std::abs(qGreen(la[x]) - qGreen(lb[x])),
                                    std::abs(qBlue(la[x]) - qBlue(lb[x]))});
            if (d > 24)
                ++changed;
        }
    }
    return double(changed) / double(size.width() * size.height());
}

} // namespace

class TstArtwork : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void pictureDiffersFromTheOthers_data();
    void pictureDiffersFromTheOthers();
    void windowIcon();
    void buildMakesThePicturesOfTheTable();
    void descriptions();

private:
    QImage loaded(const QString &name);
    // Filled by loaded() and kept from row to row, because QtTest runs all rows on one test
    // object. Without it each picture would be decoded again for every other one.
    QHash<QString, QImage> m_images;
};

QImage TstArtwork::loaded(const QString &name)
{
    auto it = m_images.find(name);
    if (it == m_images.end()) {
        QImageReader reader(picturePath(name));
        reader.setDecideFormatFromContent(true);
        // A failed read is stored too, as a null image, so callers must check isNull() before they
        // compare.
        it = m_images.insert(name, reader.read());
    }
    return *it;
}

// One row for each picture of the table, named after it, so a failure report tells which picture
// is at fault. Both data functions share these rows.
static void addPictureRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("view");
    for (const story::Picture &p : story::kPictures)
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << viewOf(p.name);
}

void TstArtwork::picture_data()
{
    addPictureRows();
}

void TstArtwork::picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, view);

    const QString path = picturePath(name);
    QVERIFY2(QFile::exists(path), qPrintable(path));

    // The game tells the format from the bytes, not from ".vorn".
    QImageReader reader(path);
    // Must be set before format() is asked for. This test uses its own reader instead of loaded(),
    // because it needs the format and the error text as well as the image.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));

    // Drawn in the proportions of its view, or the game would stretch it.
    const double ratio = double(image.width()) / image.height();
    const double viewRatio = double(view.width()) / view.height();
    // The ratio may be off by one percent either way, which leaves room for whole-pixel sizes: for
    // a view of 200 x 100, a picture 800 high may be 1584 to 1616 wide.
    QVERIFY2(std::abs(ratio / viewRatio - 1.0) <= 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));

    // Sharp in a window four times the view size.
    QVERIFY(image.width() >= 4 * view.width());
    // Both sides are checked, since the tolerance above would let one of them fall just short.
    QVERIFY(image.height() >= 4 * view.height());

    const int colours = distinctColours(image);
    // Catches a blank or nearly flat picture that still decodes without error.
    QVERIFY2(colours >= 8, qPrintable(QString::number(colours)));

    // A hole would show the window behind the picture.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // QFAIL returns from the test, so only the first such pixel is reported, scanning row
            // by row from the top.
            if (qAlpha(line[x]) != 255)
                QFAIL(qPrintable(QStringLiteral("see-through pixel at %1,%2").arg(x).arg(y)));
        }
    }
}

void TstArtwork::pictureDiffersFromTheOthers_data()
{
    addPictureRows();
}

void TstArtwork::pictureDiffersFromTheOthers()
{
    QFETCH(QString, name);
    const QImage mine = loaded(name);
    QVERIFY(!mine.isNull());
    for (const story::Picture &p : story::kPictures) {
        const QString other = QString::fromLatin1(p.name);
        // A picture compared with itself has a share of 0 and would fail.
        if (other == name)
            continue;
        const QImage theirs = loaded(other);
        QVERIFY2(!theirs.isNull(), qPrintable(other));
        // Even the two Naccho pictures, sword or not, differ by more than this.
        const double share = changedShare(mine, theirs);
        // Half a percent of 51840 is 259.2, so at least 260 pixels must differ. Each pair is
        // compared twice, once in the row of either picture, so both rows fail when two look
        // alike.
        QVERIFY2(share > 0.005,
                 qPrintable(QStringLiteral("%1 looks like %2 (%3 of pixels differ)")
                                .arg(name, other).arg(share)));
    }
}

void TstArtwork::windowIcon()
{
    QImageReader reader(QStringLiteral(":/icon/viza.xpm"));
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("xpm"));
    const QImage icon = reader.read();
    QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(icon.size(), QSize(32, 32));

    const int colours = distinctColours(icon);
    // The transparent ground counts as a colour here, since distinctColours() includes alpha.
    QVERIFY2(colours <= 16, qPrintable(QString::number(colours)));

    // The figure stands on a transparent ground: its corners are clear and
    // it is not all clear.
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(argb.pixel(corner)), 0);
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            opaque += qAlpha(argb.pixel(x, y)) == 255 ? 1 : 0;
    // More than 256 of the 1024 pixels must be fully opaque; partly transparent ones do not count.
    QVERIFY2(opaque > 32 * 32 / 4, qPrintable(QString::number(opaque)));
}

void TstArtwork::buildMakesThePicturesOfTheTable()
{
    QStringList names;
    for (const story::Picture &p : story::kPictures)
        names << QString::fromLatin1(p.name) + ".vorn";
    names.sort();
    // Comparing whole sorted lists fails on a picture that was not built, on a leftover file that
    // the table does not name, and on a name entered twice.
    QCOMPARE(QDir(QStringLiteral(GAME_ASSET_DIR)).entryList({QStringLiteral("*.vorn")}, QDir::Files, QDir::Name), names);
}

void TstArtwork::descriptions()
{
    // A description a picture, each telling it apart from the others.
    QSet<QString> seen;
    for (const story::Picture &p : story::kPictures) {
        const QString description = QString::fromStdString(std::string(story::pictureDescription(p.name)));
        // Spaces alone do not pass as a description. The picture's name is the failure message.
        QVERIFY2(!description.trimmed().isEmpty(), p.name);
        QVERIFY2(!seen.contains(description), p.name);
        seen.insert(description);
    }
    // An unknown name gives an empty description, not some other picture's.
    QVERIFY(story::pictureDescription("missing").empty());
}

// Images are decoded and compared in memory without a window, so a core application is enough and
// no display is needed.
QTEST_GUILESS_MAIN(TstArtwork)
#include "tst_artwork.moc"
