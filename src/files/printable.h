#pragma once

#include <QString>

namespace files {

// Text from outside the game (a path, an argument) as the program shows it:
// each control character, which a terminal would take as a command to
// retitle or clear itself, and a line end too, is written as an escape such
// as \x1B, so that only the game's own words place and end its lines.
QString printable(const QString &outside);

} // namespace files
