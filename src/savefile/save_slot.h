#pragma once

#include "savefile/save_place.h"
#include "story/game.h"

#include <QString>

#include <string_view>

namespace savefile {

// The asset folder "vorn" in the program folder: the pictures, and the save
// where the game may write there.
QString assetFolderOf(const QString &programFolder);

// The game's one save file for this run, as every front-end reads and writes
// it: at the place chosen once when the game starts, through the same layer,
// so that the window and the terminal share their saves byte for byte.
class SaveSlot {
public:
    // The save of the game in programFolder: beside its pictures in a portable
    // game folder, else in the user's data folder. Temporary files that
    // interrupted saves left there are cleared, here once for the whole run:
    // only a killed run leaves one, and the next run's start clears it.
    explicit SaveSlot(const QString &programFolder);

    // Replaces the save; false when it could not be written.
    bool write(std::string_view bytes) const;
    story::SaveRead read() const;
    // The file a failed save names to the player, as the system writes paths
    // and with its control characters escaped;
    // empty when there is none: the game folder refused the save and there
    // is no user folder.
    QString where() const;

private:
    SavePlace place;
    QString writePath; // the place's, named once for the run
};

} // namespace savefile
