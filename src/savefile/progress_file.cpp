#include "savefile/progress_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace savefile {
namespace {

// A valid file is at most a few dozen bytes; reading more than this cannot help
// and a huge file must not stall the game.
constexpr qint64 kMostBytesRead = 4096;

} // namespace

QString progressFilePath(const QString &assetFolder)
{
    return QDir(assetFolder).filePath(QStringLiteral("sp.quenz"));
}

bool writeProgressFile(const QString &path, const Progress &progress)
{
    const std::string bytes = encodeProgress(progress);
    QSaveFile file(path);
    // Unbuffered, so that a failing write shows in write() itself and cannot
    // hide in a last flush that commit() would not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const qint64 written = file.write(bytes.data(), qint64(bytes.size()));
    if (written != qint64(bytes.size()) || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

ReadResult readProgressFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {std::nullopt, ReadFailure::Missing};
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, ReadFailure::Unreadable};
    const QByteArray bytes = file.read(kMostBytesRead);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, ReadFailure::Unreadable};
    std::optional<Progress> progress = decodeProgress(std::string_view(bytes.constData(), bytes.size()));
    return {progress, ReadFailure::Unreadable};
}

} // namespace savefile
