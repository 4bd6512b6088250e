#include "savefile/save_place.h"

#include "savefile/progress_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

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
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("sp.quenz.XXXXXX")));
    return probe.open();
}

} // namespace

SavePlace::SavePlace(const QString &assetFolder, const QString &userFolder, bool userChosen)
    : assetFolder(assetFolder), userFolder(userFolder), userChosen(userChosen)
{
}

SavePlace SavePlace::choose(const QString &assetFolder, const QString &userFolder, bool portable)
{
    return SavePlace(assetFolder, userFolder, !portable || !canMakeFileIn(assetFolder));
}

QString SavePlace::writePath() const { return progressFilePath(userChosen ? userFolder : assetFolder); }

QString SavePlace::readPath() const
{
    const QString own = writePath();
    if (!userChosen || QFile::exists(own))
        return own;
    const QString left = progressFilePath(assetFolder);
    return QFile::exists(left) ? left : own;
}

bool SavePlace::prepareToWrite() const { return !userChosen || QDir().mkpath(userFolder); }

QString userDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

} // namespace savefile
