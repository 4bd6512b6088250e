// Renders one SVG picture to an opaque PNG at a given pixel size, or with a
// transparent ground when "transparent" follows the size (for icons); with
// --words, the words the picture draws in the language of a compiled
// translation. Given an SVG to write and no size, it only translates, for
// the browser, which draws the pictures itself.
// Usage: render_svg <in.svg> <out-file> <width> <height> [transparent] [--words <catalogue.mo>]
//        render_svg <in.svg> <out.svg> --words <catalogue.mo>
// The output is always PNG whatever its extension, because the game tells
// the format from the content.

#include "png_file.h"
#include "story/message_catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "render_svg: %s\n", qPrintable(message));
    return 1;
}

// A missing font would silently fall back to another face and change the
// lettering, so every family the picture names must really be installed.
QStringList missingFonts(const QByteArray &svg)
{
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    static const QRegularExpression familyAttr(QStringLiteral("font-family\\s*=\\s*\"([^\"]+)\""));
    auto it = familyAttr.globalMatch(QString::fromUtf8(svg));
    while (it.hasNext()) {
        const QString wanted = it.next().captured(1).trimmed();
        bool found = false;
        for (const QString &family : installed)
            found = found || family.compare(wanted, Qt::CaseInsensitive) == 0;
        if (!found && !missing.contains(wanted))
            missing << wanted;
    }
    return missing;
}

// The offscreen platform complains about a missing runtime folder it never
// needs here; that line would only bury real problems in the build log.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The picture with the words of its text elements translated; words the
// catalogue has not stay as they are.
QByteArray translated(const QByteArray &svg, const story::MessageCatalogue &catalogue)
{
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int textDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("text"))
            ++textDepth;
        else if (reader.isEndElement() && reader.name() == QLatin1String("text"))
            --textDepth;
        if (textDepth > 0 && reader.isCharacters() && !reader.isWhitespace()) {
            const std::string words = reader.text().toString().toStdString();
            if (const std::optional<std::string_view> translation = catalogue.find({}, words)) {
                writer.writeCharacters(QString::fromUtf8(translation->data(), qsizetype(translation->size())));
                continue;
            }
        }
        writer.writeCurrentToken(reader);
    }
    return reader.hasError() ? QByteArray() : out;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    QString wordsPath;
    if (args.size() >= 5 && args.at(args.size() - 2) == QLatin1String("--words")) {
        wordsPath = args.takeLast();
        args.removeLast();
    }
    const bool transparent = args.size() == 6 && args.at(5) == QLatin1String("transparent");
    const bool translateOnly = args.size() == 3 && !wordsPath.isEmpty() && args.at(2).endsWith(QLatin1String(".svg"));
    if (args.size() != 5 && !transparent && !translateOnly)
        return fail(QStringLiteral(
            "usage: render_svg <in.svg> <out-file> <width> <height> [transparent] [--words <catalogue.mo>]\n"
            "       render_svg <in.svg> <out.svg> --words <catalogue.mo>"));

    const QString inPath = args.at(1);
    const QString outPath = args.at(2);

    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(inPath));
    QByteArray svg = in.readAll();
    if (!wordsPath.isEmpty()) {
        QFile words(wordsPath);
        if (!words.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(wordsPath));
        const QByteArray bytes = words.readAll();
        const std::optional<story::MessageCatalogue> catalogue =
            story::MessageCatalogue::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (!catalogue)
            return fail(QStringLiteral("%1 is not a compiled translation").arg(wordsPath));
        svg = translated(svg, *catalogue);
        if (svg.isEmpty())
            return fail(QStringLiteral("%1 is not well-formed XML").arg(inPath));
    }

    if (translateOnly) {
        QDir().mkpath(QFileInfo(outPath).absolutePath());
        QFile out(outPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(svg) != svg.size() || !out.flush())
            return fail(QStringLiteral("cannot write %1").arg(outPath));
        return 0;
    }

    bool okW = false, okH = false;
    const int width = args.at(3).toInt(&okW);
    const int height = args.at(4).toInt(&okH);
    if (!okW || !okH || width <= 0 || height <= 0)
        return fail(QStringLiteral("bad size %1 x %2").arg(args.at(3), args.at(4)));

    const QStringList missing = missingFonts(svg);
    if (!missing.isEmpty())
        return fail(QStringLiteral("%1 needs fonts that are not installed: %2 "
                                   "(Debian: fonts-ipafont-gothic)")
                        .arg(inPath, missing.join(QStringLiteral(", "))));

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is not a valid SVG").arg(inPath));

    // Stretching would distort the figures: the picture must be drawn in the
    // proportions it is rendered at.
    const QRectF box = renderer.viewBoxF();
    const double drawn = box.width() / box.height();
    const double wanted = double(width) / double(height);
    if (std::abs(drawn / wanted - 1.0) > 0.005)
        return fail(QStringLiteral("%1 is drawn %2 wide per unit of height but rendered at %3 x %4")
                        .arg(inPath).arg(drawn).arg(width).arg(height));

    // Opaque on purpose: the game shows pictures on whatever its window is,
    // so a hole in a picture's ground must not let that show through. Only an
    // icon lets the desktop's ground show around its figure.
    QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }

    QDir().mkpath(QFileInfo(outPath).absolutePath());
    if (const QString error = writeUnfilteredPng(image, outPath); !error.isEmpty())
        return fail(QStringLiteral("cannot write %1: %2").arg(outPath, error));
    return 0;
}
