#include "savefile/save_slot.h"

#include "files/printable.h"

#include "savefile/leftover_temporaries.h"
#include "savefile/portable_folder.h"
#include "savefile/progress_file.h"

#include <QDir>

namespace savefile {

QString assetFolderOf(const QString &programFolder) { return QDir(programFolder).filePath(QStringLiteral("vorn")); }

SaveSlot::SaveSlot(const QString &programFolder)
    : place(SavePlace::choose(assetFolderOf(programFolder), userDataFolder(), isPortableGameFolder(programFolder)))
{
    removeLeftoverTemporaries(place.writePath());
}

bool SaveSlot::write(std::string_view bytes) const
{
    return place.prepareToWrite() && writeProgressFile(place.writePath(), bytes);
}

story::SaveRead SaveSlot::read() const { return readProgressFile(place.readPath()); }

QString SaveSlot::where() const { return files::printable(QDir::toNativeSeparators(place.writePath())); }

} // namespace savefile
