/*
 * Encodes a QImage through libpng straight into a QFile. One Output on the stack of
 * writeUnfilteredPng ties the callbacks together: libpng hands it to writeBytes for the data and
 * to reportError for failures. An error while encoding jumps back to the setjmp, where the structs
 * are freed and the partial file is removed.
 */
#include "png_file.h"

#include <QFile>

#include <png.h>

#include <csetjmp>

namespace {

struct Output {
    QFile file;
    QString error;
};

void writeBytes(png_structp png, png_bytep data, size_t length)
{
    auto *out = static_cast<Output *>(png_get_io_ptr(png));
    if (out->file.write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length)) {
        out->error = out->file.errorString();
        png_error(png, "write failed");
    }
}

void flushBytes(png_structp) {}

void reportError(png_structp png, png_const_charp message)
{
    auto *out = static_cast<Output *>(png_get_error_ptr(png));
    // The first text stays: writeBytes has stored the file's own reason before png_error brings
    // the vaguer "write failed" here.
    if (out->error.isEmpty())
        out->error = QString::fromUtf8(message);
    png_longjmp(png, 1);
}

} // namespace

QString writeUnfilteredPng(const QImage &image, const QString &path)
{
    const bool alpha = image.hasAlphaChannel();
    // Gives libpng the byte order R, G, B and unpremultiplied A. At width 5 without alpha it reads
    // 15 bytes of a row and ignores the padding to 16.
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);

    Output out;
    out.file.setFileName(path);
    if (!out.file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return out.file.errorString();

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, reportError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return QStringLiteral("out of memory");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.file.remove();
        return out.error;
    }
    png_set_write_fn(png, &out, writeBytes, flushBytes);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // QFile buffers its writes, so a full disk may show only here.
    if (!out.file.flush())
        return out.file.errorString();
    return {};
}
