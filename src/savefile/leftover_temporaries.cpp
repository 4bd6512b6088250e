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

bool isTemporaryName(const QString &candidate, const QString &prefix)
{
    if (candidate.size() != prefix.size() + kUniqueLetters || !candidate.startsWith(prefix, Qt::CaseSensitive))
        return false;
    const QStringView unique = QStringView(candidate).sliced(prefix.size());
    return std::all_of(unique.begin(), unique.end(), isUniqueLetter);
}

} // namespace

QString temporaryFileFor(const QString &saveFilePath)
{
    // Beside the save, in the same folder however it is written.
    const qsizetype nameStart = saveFilePath.lastIndexOf(u'/') + 1;
    QString path = saveFilePath.first(nameStart) + prefixFor(saveFilePath.sliced(nameStart));
    // Eight letters from one random number: 36 to the eighth is below 2 to the 42nd.
    constexpr quint64 kAlphabetSize = sizeof kUniqueAlphabet - 1;
    quint64 random = QRandomGenerator::global()->generate64();
    for (qsizetype i = 0; i < kUniqueLetters; ++i, random /= kAlphabetSize)
        path += QLatin1Char(kUniqueAlphabet[random % kAlphabetSize]);
    return path;
}

void removeLeftoverTemporaries(const QString &saveFilePath)
{
    if (saveFilePath.isEmpty())
        return;
    const QFileInfo save(files::replaceableFile(saveFilePath).value_or(saveFilePath));
    QDir folder = save.dir();
    const QString prefix = prefixFor(save.fileName());
    const QDateTime writerGone = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSeconds);
    // Every name is held to the exact pattern: a name filter would build and
    // compile a regular expression. The folder is listed by
    // name alone, so that only a name of ours costs a look at the file; and
    // of those, regular files only: a link or a folder is not one of ours.
    QDirIterator entries(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (!isTemporaryName(name, prefix))
            continue;
        const QFileInfo candidate(folder.filePath(name));
        if (candidate.isFile() && !candidate.isSymLink() && candidate.lastModified() < writerGone)
            folder.remove(name);
    }
}

} // namespace savefile
