#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What the system reports of a regular file that changes whenever the file
// is written, replaced or renamed over: where it lies, its size, and its
// modification and change times to the nanosecond where the system keeps
// them. Two looks at one path that give the same identity found the same
// content, so a reader may keep what it made of the file.
namespace files {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// Nothing when the path is no regular file, or cannot be looked at.
std::optional<FileIdentity> identityOf(const QString &path);

// File systems keep times in steps of up to two seconds (and the kernel's
// clock ticks coarsely), so a file written again within the same step keeps
// its identity. Only a file last changed longer ago than that is settled: a
// change to it now would show.
inline constexpr std::int64_t kTimeStepNs = 2'000'000'000;
bool isSettled(const FileIdentity &identity);

} // namespace files
