#include "program_folder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

const QStringList ProgramFolder::kPictureNames = {
    QStringLiteral("open"), QStringLiteral("noth"), QStringLiteral("ikiru"), QStringLiteral("home"),
    QStringLiteral("map"),  QStringLiteral("kq"),   QStringLiteral("kqn"),   QStringLiteral("kam"),
    QStringLiteral("kamk"), QStringLiteral("nac"),  QStringLiteral("nacn"),  QStringLiteral("sen")};

ProgramFolder::ProgramFolder()
{
    QDir(dir.path()).mkdir(QStringLiteral("vorn"));
    // Each picture its own colour, written as PNG under the game's extension.
    for (int i = 0; i < kPictureNames.size(); ++i) {
        QImage image(27, 19, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 30, 200, 220));
        image.save(QDir(assetFolder()).filePath(kPictureNames[i] + QStringLiteral(".vorn")), "PNG");
    }
}

QString ProgramFolder::assetFolder() const { return QDir(dir.path()).filePath(QStringLiteral("vorn")); }

QString ProgramFolder::saveFilePath() const { return QDir(assetFolder()).filePath(QStringLiteral("sp.quenz")); }

bool ProgramFolder::saveFileExists() const { return QFile::exists(saveFilePath()); }

QByteArray ProgramFolder::saveFileBytes() const
{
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

void ProgramFolder::removeAssetFolder() const { QDir(assetFolder()).removeRecursively(); }

void ProgramFolder::removePicture(const QString &name) const
{
    QFile::remove(QDir(assetFolder()).filePath(name + QStringLiteral(".vorn")));
}
