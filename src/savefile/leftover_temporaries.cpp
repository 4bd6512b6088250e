#include "savefile/leftover_temporaries.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace savefile {
namespace {

constexpr qsizetype kUniqueLetters = 6;

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isLeftoverOf(const QString &candidate, const QString &saveName)
{
    const QString prefix = saveName + u'.';
    if (candidate.size() != prefix.size() + kUniqueLetters || !candidate.startsWith(prefix, Qt::CaseSensitive))
        return false;
    const QStringView unique = QStringView(candidate).sliced(prefix.size());
    return std::all_of(unique.begin(), unique.end(), isAsciiLetterOrDigit);
}

} // namespace

void removeLeftoverTemporaries(const QString &saveFilePath)
{
    const QFileInfo save(saveFilePath);
    QDir folder = save.absoluteDir();
    const QString saveName = save.fileName();
    // Every name is held to the exact pattern: a name filter would build and
    // compile a regular expression at every save. Regular files only: a link
    // or a folder of that name is not one of ours.
    QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        if (isLeftoverOf(name, saveName))
            folder.remove(name);
    }
}

} // namespace savefile
