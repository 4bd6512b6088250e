#pragma once

#include <QString>

namespace savefile {

// The file that marks a portable game folder: the build lays one out beside
// its program, and a copy of that folder keeps it. Only there does the game
// save in its own asset folder; an installed game has no marker, so it never
// writes into where it is installed, whoever runs it.
inline constexpr char kPortableMarker[] = "portable.txt";

// Whether the folder that holds the program is a portable game folder.
bool isPortableGameFolder(const QString &programFolder);

} // namespace savefile
