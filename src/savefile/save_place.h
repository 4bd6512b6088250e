#pragma once

#include <QString>

// Where this run of the game keeps its save. A portable game folder keeps it
// beside the pictures when it may write there; an installed one, and a
// portable one that is read-only, keep it in the player's own data folder
// instead. The choice is made once, when the game starts, so that one run
// never saves to two places.
namespace savefile {

class SavePlace {
public:
    // Chooses the asset folder of a portable game folder when a file can be
    // made in it, else userFolder; an installed one is not even tried.
    static SavePlace choose(const QString &assetFolder, const QString &userFolder, bool portable);

    // The file every save of this run writes.
    QString writePath() const;
    // The file a load reads now: the save of this run's place, or, while the
    // user folder holds none yet, a save that an earlier run left in the game
    // folder.
    QString readPath() const;
    // Makes the user folder when this run saves there; false when it cannot.
    bool prepareToWrite() const;

private:
    SavePlace(const QString &assetFolder, const QString &userFolder, bool userChosen);

    QString assetFolder;
    QString userFolder;
    bool userChosen = false;
};

// The player's own data folder for this program, such as
// ~/.local/share/morketta.
QString userDataFolder();

} // namespace savefile
