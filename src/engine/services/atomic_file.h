#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces path with bytes so that a crash at any moment leaves either the old file or the new one whole:
// a temp file beside it, fsync, rename over the target, fsync of the folder. Throws std::system_error on
// any failure, leaving the target as it was and no temp file behind. A link to a regular file is followed
// (the file it names is replaced, the link stays); anything else that is not a regular file (a FIFO, a
// device, a folder, a link to one or to nowhere) is a failure, never replaced.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Writes what the player asked for by name (a screenshot): a regular file or a new one atomically as above;
// a FIFO, a terminal, a character device such as /dev/stdout or /dev/null, or a link, is written into as it
// stands, as a shell's `>` would, so `--screenshot /dev/stdout | ...` works. A folder or a disk is refused.
// Throws std::system_error.
void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes);

// Removes the temp files that WriteFileAtomically leaves beside `path` when the program dies mid-write;
// only names of exactly that pattern whose writing process is gone, nothing else in the folder. Returns how
// many were removed.
int RemoveLeftoverTempFiles(const std::filesystem::path& path);

// How many writes have failed since the program started, so the program can end with a failure code.
int FailedWriteCount();

// Called after each finished write. The page sets it: there the folder is memory until the browser's store
// has the change.
void SetAfterWriteHook(void (*hook)());

} // namespace engine
