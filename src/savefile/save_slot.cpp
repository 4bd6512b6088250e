/*
 * Ties one run of the game to one save: the constructor settles the place and the path to write,
 * then clears old temporaries there; write() uses that fixed path, while read() asks the place
 * anew for the save written last.
 */
#include "savefile/save_slot.h"

#include "files/printable.h"

#include "savefile/leftover_temporaries.h"
#include "savefile/portable_folder.h"
#include "savefile/progress_file.h"
#include "story/progress_format.h"

#include <QDir>

namespace savefile {

QString assetFolderOf(const QString &programFolder)
{
    const std::string_view name = story::kAssetFolderName;
    return QDir(programFolder).filePath(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

SaveSlot::SaveSlot(const QString &programFolder)
    : place(SavePlace::choose(assetFolderOf(programFolder), userDataFolder(), isPortableGameFolder(programFolder))),
      writePath(place.writePath())
{
    removeLeftoverTemporaries(writePath);
}

bool SaveSlot::write(std::string_view bytes) const
{
    // The folder comes first: the temporary file is created beside the save.
    return place.prepareToWrite() && writeProgressFile(writePath, bytes);
}

story::SaveRead SaveSlot::read() const { return readProgressFile(place.readPath()); }

QString SaveSlot::where() const { return files::printable(QDir::toNativeSeparators(writePath)); }

} // namespace savefile
