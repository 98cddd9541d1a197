#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The name a damaged file is moved to: "<Stem><Extension>", or "<Stem>-2<Extension>", "-3"... when that
// name is taken.
struct DamagedCopyName {
    std::string Stem;
    std::string Extension;
};

// "<name>.damaged-<YYYYMMDD-HHMMSS>" beside `file`, in local time.
DamagedCopyName DamagedCopyNameNow(const std::filesystem::path& file);

// Moves what lies at `file` (a damaged file, an oversized one, a FIFO, a device, a folder) to the first
// free copy name beside it, whole and untouched, and returns the copy's path. A rename: it needs no room on
// the disk, opens nothing and never replaces an earlier copy. Throws std::system_error when it cannot be
// moved, and then nothing has changed.
std::filesystem::path MoveAside(const std::filesystem::path& file, const DamagedCopyName& name);

} // namespace engine
