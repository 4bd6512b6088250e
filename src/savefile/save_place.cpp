#include "savefile/save_place.h"

#include "savefile/leftover_temporaries.h"
#include "savefile/progress_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace savefile {
namespace {

// Permission bits alone do not tell: a read-only mount, an access list or a
// folder that is missing all refuse a file whatever the bits say, so the only
// sure test is to make one.
bool canMakeFileIn(const QString &folder)
{
    if (!QDir(folder).exists())
        return false;
    // Named like the save's own temporary files, so that a leftover from a
    // crash is tidied the same way as theirs.
    QFile probe(temporaryFileFor(progressFilePath(folder)));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.remove();
    return true;
}

// The save file in folder; none without a folder.
QString saveIn(const QString &folder) { return folder.isEmpty() ? QString() : progressFilePath(folder); }

// Of this run's own save and one that a run saving in the other place left,
// the one written last holds the player's latest progress; on a tie, or
// when only one is there, that one.
QString latestSave(const QString &own, const QString &other)
{
    const QFileInfo ownInfo(own);
    const QFileInfo otherInfo(other);
    if (other.isEmpty() || !otherInfo.exists())
        return own;
    if (own.isEmpty() || !ownInfo.exists())
        return other;
    return otherInfo.lastModified() > ownInfo.lastModified() ? other : own;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// The XDG rules, which Qt bends: it takes a relative XDG_DATA_HOME against the
// current folder, and the root folder for a missing HOME.
QString xdgDataHome()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome))
        return dataHome;
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return QDir(home).filePath(QStringLiteral(".local/share"));
    return {};
}
#endif

} // namespace

SavePlace::SavePlace(const QString &assetFolder, const QString &userFolder, bool userChosen)
    : assetFolder(assetFolder), userFolder(userFolder), userChosen(userChosen)
{
}

SavePlace SavePlace::choose(const QString &assetFolder, const QString &userFolder, bool portable)
{
    return SavePlace(assetFolder, userFolder, !portable || !canMakeFileIn(assetFolder));
}

QString SavePlace::writePath() const { return saveIn(userChosen ? userFolder : assetFolder); }

QString SavePlace::readPath() const { return latestSave(writePath(), saveIn(userChosen ? assetFolder : userFolder)); }

bool SavePlace::prepareToWrite() const { return !userChosen || (!userFolder.isEmpty() && QDir().mkpath(userFolder)); }

QString userDataFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString dataHome = xdgDataHome();
    return dataHome.isEmpty() ? QString() : QDir(dataHome).filePath(QCoreApplication::applicationName());
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#endif
}

} // namespace savefile
