#pragma once

#include "story/game.h"

#include <QString>

#include <string_view>

// The save file on disk: "sp.quenz" in the asset folder. What it holds is the
// session's business; this layer only moves the bytes.
namespace savefile {

QString progressFilePath(const QString &assetFolder);

// Replaces the file atomically; on any failure the old file stays as it was.
// A link to a regular file is written through; anything else that is not a
// regular file (a dangling link, a FIFO, a device, a folder), and a read-only
// file, is refused and left as it is. It looks at no other file: what
// interrupted saves left beside it is cleared once a run (SaveSlot).
bool writeProgressFile(const QString &path, std::string_view bytes);

// Only a regular file is read; a FIFO, a device or a folder in its place is
// unreadable. No more of a long file is read than the session needs to
// refuse it.
story::SaveRead readProgressFile(const QString &path);

} // namespace savefile
