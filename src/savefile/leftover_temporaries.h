#pragma once

#include <QString>

namespace savefile {

// A save writes a temporary file beside the save file, named after it with a
// dot and six letters or digits, and renames it over the save file; a kill
// between the two leaves the temporary behind. Removes such leftovers of this
// save file, and nothing else.
void removeLeftoverTemporaries(const QString &saveFilePath);

} // namespace savefile
