#include "window/picture_file.h"

#include "files/regular_file.h"

#include <QImageReader>

QImage readPicture(const QString &path, QString *whyNot)
{
    QFile file;
    switch (files::openRegularFile(file, path)) {
    case files::OpenOutcome::Missing:
        *whyNot = QStringLiteral("no such file");
        return {};
    case files::OpenOutcome::NotReadable:
        *whyNot = QStringLiteral("not a readable regular file");
        return {};
    case files::OpenOutcome::Opened:
        break;
    }
    // The limit is the reader's, for every reader in the program; setting it
    // here keeps it beside the only place that decodes pictures.
    QImageReader::setAllocationLimit(kPictureMemoryLimitMB);
    // PNG only, the format the game ships: a vector format would be drawn
    // with no bound on time, and the memory limit bounds only rasters. The
    // PNG reader still checks the file's content, whatever its extension.
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        *whyNot = reader.errorString();
    return image;
}
