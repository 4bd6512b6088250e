#include "savefile/leftover_temporaries.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace savefile {
namespace {

constexpr qsizetype kUniqueLetters = 6;

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The name filter matches without regard to case and takes any character for
// "?"; this holds a candidate to the exact pattern.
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
    const QString filter = saveName + u'.' + QString(kUniqueLetters, u'?');
    // Regular files only: a link or a folder of that name is not one of ours.
    for (const QString &name : folder.entryList({filter}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (isLeftoverOf(name, saveName))
            folder.remove(name);
    }
}

} // namespace savefile
