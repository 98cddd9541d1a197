#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces path with bytes so that a crash at any moment leaves either the old file or the new one whole:
// a temp file beside it, fsync, rename over the target, fsync of the folder. Throws std::system_error on
// any failure, leaving the target as it was and no temp file behind.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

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
