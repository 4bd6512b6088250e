#pragma once

#include "savefile/progress_format.h"

#include <QString>

#include <optional>

// The save file on disk: "sp.quenz" in the asset folder.
namespace savefile {

QString progressFilePath(const QString &assetFolder);

// Replaces the file atomically; on any failure the old file stays as it was.
bool writeProgressFile(const QString &path, const Progress &progress);

enum class ReadFailure { Missing, Unreadable };

struct ReadResult {
    std::optional<Progress> progress;
    ReadFailure failure = ReadFailure::Missing; // meaningful only without progress
};

ReadResult readProgressFile(const QString &path);

} // namespace savefile
