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

    // The file every save of this run writes; none when this run saves in
    // the user folder and there is none.
    QString writePath() const;
    // The file a load reads now: of the saves in the two places, the one
    // written last, so that progress saved by a run that chose the other
    // place is never hidden; on a tie, this run's own.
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
// ~/.local/share/morketta; by the XDG rules where they hold, so that a
// relative XDG_DATA_HOME is ignored and without an absolute HOME there is
// none (an empty path).
QString userDataFolder();

} // namespace savefile
