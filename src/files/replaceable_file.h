#pragma once

#include <QString>

#include <optional>

namespace files {

// The file that replacing path whole would replace: path itself when nothing
// lies there yet or a regular file the program may write; the regular file
// at the end of a symbolic link, or of a chain of them, so that a save is
// written through a player's link as an editor would. Nothing for anything
// else: a dangling link, a FIFO, a device, a folder, a socket, a read-only
// file (one whose owner may not write it), for root as for anyone. Those are
// never to be replaced.
std::optional<QString> replaceableFile(const QString &path);

} // namespace files
