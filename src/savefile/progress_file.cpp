#include "savefile/progress_file.h"

#include "files/regular_file.h"
#include "files/replaceable_file.h"
#include "savefile/whole_file.h"
#include "story/progress_format.h"

#include <QDir>
#include <QFile>

namespace savefile {

QString progressFilePath(const QString &assetFolder)
{
    const std::string_view name = story::kProgressFileName;
    return QDir(assetFolder).filePath(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

bool writeProgressFile(const QString &path, std::string_view bytes)
{
    const std::optional<QString> file = files::replaceableFile(path);
    return file && replaceWholeFile(*file, bytes);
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
