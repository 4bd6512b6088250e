#pragma once

#include "savefile/progress_format.h"

#include <QString>

#include <optional>

// The save file on disk: "sp.quenz" in the asset folder.
namespace savefile {

QString progressFilePath(const QString &assetFolder);

// Replaces the file atomically; on any failure the old file stays as it was.
// Temporary files that interrupted saves left beside it are removed first.
bool writeProgressFile(const QString &path, const Progress &progress);

enum class ReadFailure { Missing, Unreadable };

struct ReadResult {
    std::optional<Progress> progress;
    ReadFailure failure = ReadFailure::Missing; // meaningful only without progress
};

// Only a regular file is read; a FIFO, a device or a folder in its place is
// Unreadable, as is a file that the format refuses, a long one included.
ReadResult readProgressFile(const QString &path);

} // namespace savefile
