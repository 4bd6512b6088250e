#pragma once

#include <QString>

namespace savefile {

// A save is written into a temporary file beside the save file and then
// renamed over it; a kill between the two leaves the temporary behind. Its
// name is one no player gives a file: hidden, the save file's name,
// ".morketta-" and eight random lower-case letters or digits, such as
// ".sp.quenz.morketta-q1w2e3r4".
QString temporaryFileFor(const QString &saveFilePath);

// Removes the temporaries that saves of this file left and that are older
// than any save takes, so that a save another copy of the game is writing
// right now keeps its own. Nothing else is touched: no file of another name,
// no folder, no link. A save that is a link is tidied beside the file it
// leads to, where its temporaries are written.
void removeLeftoverTemporaries(const QString &saveFilePath);

} // namespace savefile
