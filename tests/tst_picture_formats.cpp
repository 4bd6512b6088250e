// A picture file is decoded only as PNG, the format the game ships: a vector
// picture has no bound on its decoding time, and other formats are nothing
// the game needs. Anything else under a picture's name is a missing picture.

#include "window/form1.h"
#include "window/picture_file.h"
#include "window/picture_view.h"
#include "window_driver.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTest>

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot write a %s picture", format);
    return bytes;
}

QByteArray svgPicture(int shapes)
{
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='540' height='384'>";
    for (int i = 0; i < shapes; ++i)
        svg += "<circle cx='" + QByteArray::number(i % 540) + "' cy='" + QByteArray::number(i % 384)
               + "' r='300' fill='#" + QByteArray::number(0x100000 + i % 0xeffff, 16) + "' opacity='0.5'/>";
    return svg + "</svg>";
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class PictureFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyPngIsDecoded_data();
    void onlyPngIsDecoded();
    void largeVectorPictureIsMissingAtOnce();
};

void PictureFormatsTest::onlyPngIsDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");

    QImage picture(27, 19, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QTest::newRow("png") << encoded(picture, "PNG") << true;
    QTest::newRow("svg") << svgPicture(3) << false;
    for (const char *format : {"BMP", "JPEG", "PPM", "XPM", "ICO"}) {
        if (QImageWriter::supportedImageFormats().contains(QByteArray(format).toLower()))
            QTest::newRow(format) << encoded(picture, format) << false;
    }
}

void PictureFormatsTest::onlyPngIsDecoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);

    ProgramFolder folder;
    writeFile(QDir(folder.assetFolder()).filePath(QStringLiteral("noth.vorn")), bytes);
    QString whyNot;
    const QImage image = readPicture(QDir(folder.assetFolder()).filePath(QStringLiteral("noth.vorn")), &whyNot);
    QCOMPARE(!image.isNull(), shown);
    QCOMPARE(whyNot.isEmpty(), shown);

    // The window shows it as the missing picture it is, and the story goes on.
    Form1 form(folder.path());
    trigger(form, "idstr");
    const auto *view = form.findChild<PictureView *>(QStringLiteral("Image1"));
    QCOMPARE(view->pictureName(), QStringLiteral("noth"));
    QCOMPARE(!view->picture().isNull(), shown);
    QCOMPARE(int(form.gameState().WaitClick), 1);
}

void PictureFormatsTest::largeVectorPictureIsMissingAtOnce()
{
    // Half a megabyte of overlapping shapes: seconds of drawing, were it drawn.
    ProgramFolder folder;
    const QByteArray svg = svgPicture(8000);
    writeFile(QDir(folder.assetFolder()).filePath(QStringLiteral("open.vorn")), svg);

    QElapsedTimer clock;
    clock.start();
    Form1 form(folder.path());
    QVERIFY2(clock.elapsed() < 500, qPrintable(QStringLiteral("start-up took %1 ms").arg(clock.elapsed())));
    QVERIFY(form.findChild<PictureView *>(QStringLiteral("Image2"))->picture().isNull());
}

QTEST_MAIN(PictureFormatsTest)
#include "tst_picture_formats.moc"
