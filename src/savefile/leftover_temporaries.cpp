#include "savefile/leftover_temporaries.h"

#include "files/replaceable_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace savefile {
namespace {

constexpr qsizetype kUniqueLetters = 8;
constexpr char kUniqueAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// Far longer than any save of a few bytes takes, even on a slow disk: a
// temporary this old has no writer any more.
constexpr qint64 kLeftoverAgeSeconds = 60 * 60;

QString prefixFor(const QString &saveName) { return u'.' + saveName + QStringLiteral(".morketta-"); }

bool isUniqueLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); }

bool isTemporaryOf(const QString &candidate, const QString &saveName)
{
    const QString prefix = prefixFor(saveName);
    if (candidate.size() != prefix.size() + kUniqueLetters || !candidate.startsWith(prefix, Qt::CaseSensitive))
        return false;
    const QStringView unique = QStringView(candidate).sliced(prefix.size());
    return std::all_of(unique.begin(), unique.end(), isUniqueLetter);
}

} // namespace

QString temporaryFileFor(const QString &saveFilePath)
{
    const QFileInfo save(saveFilePath);
    QString name = prefixFor(save.fileName());
    for (qsizetype i = 0; i < kUniqueLetters; ++i)
        name += QLatin1Char(kUniqueAlphabet[QRandomGenerator::global()->bounded(int(sizeof kUniqueAlphabet) - 1)]);
    return QDir(save.path()).filePath(name);
}

void removeLeftoverTemporaries(const QString &saveFilePath)
{
    if (saveFilePath.isEmpty())
        return;
    const QFileInfo save(files::replaceableFile(saveFilePath).value_or(saveFilePath));
    QDir folder = save.dir();
    const QString saveName = save.fileName();
    const QDateTime writerGone = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSeconds);
    // Every name is held to the exact pattern: a name filter would build and
    // compile a regular expression at every save. Regular files only: a link
    // or a folder of that name is not one of ours.
    QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (entries.hasNext()) {
        const QFileInfo candidate = entries.nextFileInfo();
        if (isTemporaryOf(candidate.fileName(), saveName) && candidate.lastModified() < writerGone)
            folder.remove(candidate.fileName());
    }
}

} // namespace savefile
