#pragma once

#include <QString>

#include <string_view>

namespace savefile {

// Replaces the file at path, a regular file or none, with bytes, so that it
// holds either its old bytes or all the new ones whatever happens meanwhile:
// the bytes go to a temporary file beside it, on to the disk, and are then
// renamed over it in one step. The file keeps its mode exactly. On any
// failure the old file stays as it was and the temporary is removed.
bool replaceWholeFile(const QString &path, std::string_view bytes);

} // namespace savefile
