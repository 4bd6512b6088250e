#include "savefile/progress_file.h"

#include "files/regular_file.h"
#include "savefile/leftover_temporaries.h"
#include "story/progress_format.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace savefile {

QString progressFilePath(const QString &assetFolder)
{
    return QDir(assetFolder).filePath(QStringLiteral("sp.quenz"));
}

bool writeProgressFile(const QString &path, std::string_view bytes)
{
    // Each save bounds what interrupted ones may have left to one file at most.
    removeLeftoverTemporaries(path);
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

story::SaveRead readProgressFile(const QString &path)
{
    QFile file;
    switch (files::openRegularFile(file, path)) {
    case files::OpenOutcome::Missing:
        return story::SaveRead::missing();
    case files::OpenOutcome::NotReadable:
        return story::SaveRead::unreadable();
    case files::OpenOutcome::Opened:
        break;
    }
    // One byte past the limit is enough for the reader to refuse a long file,
    // and no more of a huge one is ever read.
    const QByteArray bytes = file.read(qint64(story::kMostProgressBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return story::SaveRead::unreadable();
    return story::SaveRead::of(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace savefile
