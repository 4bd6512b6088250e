/*
 * Builds a throwaway program folder on disk and lets a test inspect or damage it. The constructor
 * lays down the asset folder, the portable marker and the pictures; the other methods work out
 * their paths from the temporary directory and act on the files there at the time of the call.
 * QTemporaryDir deletes the folder along with the object, so paths taken from it must not be used
 * after that.
 */
#include "program_folder.h"

#include "savefile/portable_folder.h"
#include "story/pictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

ProgramFolder::ProgramFolder()
{
    // Has to come before the pictures are written, since saving an image does not create its
    // folder.
    QDir(dir.path()).mkdir(QStringLiteral("vorn"));
    // Portable, as the build's game folder is, so that the game saves here.
    QFile marker(QDir(dir.path()).filePath(QLatin1String(savefile::kPortableMarker)));
    if (!marker.open(QIODevice::WriteOnly))
        qFatal("cannot mark the program folder as portable");
    // Each picture its own colour, written as PNG under the game's extension.
    int hue = 0;
    for (const story::Picture &picture : story::kPictures) {
        QImage image(27, 19, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(hue, 200, 220));
        hue += 30;
        // The format is named because QImage::save would otherwise go by the file suffix, and
        // .vorn is not one it knows.
        image.save(QDir(assetFolder()).filePath(QLatin1String(picture.name) + QStringLiteral(".vorn")), "PNG");
    }
}

QString ProgramFolder::assetFolder() const { return QDir(dir.path()).filePath(QStringLiteral("vorn")); }

QString ProgramFolder::saveFilePath() const { return QDir(assetFolder()).filePath(QStringLiteral("sp.quenz")); }

bool ProgramFolder::saveFileExists() const { return QFile::exists(saveFilePath()); }

QByteArray ProgramFolder::saveFileBytes() const
{
    // A missing file gives an empty array just as an empty file does; saveFileExists() tells the
    // two apart.
    QFile file(saveFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ProgramFolder::writeSaveFile(const QByteArray &bytes) const
{
    QFile file(saveFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void ProgramFolder::writePage(const QString &name) const
{
    QFile page(QDir(path()).filePath(name));
    if (!page.open(QIODevice::WriteOnly) || page.write("<!doctype html><title>t</title>") < 0)
        qFatal("cannot write the page");
}

void ProgramFolder::removeAssetFolder() const { QDir(assetFolder()).removeRecursively(); }

void ProgramFolder::removePortableMarker() const
{
    if (!QFile::remove(QDir(path()).filePath(QLatin1String(savefile::kPortableMarker))))
        qFatal("cannot remove the portable marker");
}

void ProgramFolder::removePicture(const QString &name) const
{
    QFile::remove(QDir(assetFolder()).filePath(name + QStringLiteral(".vorn")));
}
