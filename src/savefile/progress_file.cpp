#include "savefile/progress_file.h"

#include "savefile/leftover_temporaries.h"
#include "savefile/regular_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace savefile {

QString progressFilePath(const QString &assetFolder)
{
    return QDir(assetFolder).filePath(QStringLiteral("sp.quenz"));
}

bool writeProgressFile(const QString &path, const Progress &progress)
{
    // Each save bounds what interrupted ones may have left to one file at most.
    removeLeftoverTemporaries(path);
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
    QFile file;
    switch (openRegularFile(file, path)) {
    case OpenOutcome::Missing:
        return {std::nullopt, ReadFailure::Missing};
    case OpenOutcome::NotReadable:
        return {std::nullopt, ReadFailure::Unreadable};
    case OpenOutcome::Opened:
        break;
    }
    // One byte past the limit is enough for the reader to refuse a long file,
    // and no more of a huge one is ever read.
    const QByteArray bytes = file.read(qint64(kMostProgressBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, ReadFailure::Unreadable};
    std::optional<Progress> progress = decodeProgress(std::string_view(bytes.constData(), bytes.size()));
    return {progress, ReadFailure::Unreadable};
}

} // namespace savefile
