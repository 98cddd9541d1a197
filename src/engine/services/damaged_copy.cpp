/*
 * Names a damaged file's copy after the current local time and renames the file to it within its
 * own folder.
 */
#include "engine/services/damaged_copy.h"

#include <ctime>
#include <string>
#include <system_error>

namespace engine {

DamagedCopyName DamagedCopyNameNow(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // The stamp takes 15 characters and a terminator. Two copies made in one second share a stem,
    // and MoveAside tells them apart by number.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return {.Stem = file.filename().string() + ".damaged-" + stamp, .Extension = ""};
}

std::filesystem::path MoveAside(const std::filesystem::path& file, const DamagedCopyName& name) {
    const std::filesystem::path folder = file.parent_path();
    std::filesystem::path copy = folder / (name.Stem + name.Extension);
    // A dangling link counts as taken too: every earlier copy stays as it is.
    const auto taken = [](const std::filesystem::path& path) {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
    };
    // The plain name is the first copy, so numbering starts at 2: "a.b", "a-2.b", "a-3.b".
    for (int attempt = 2; taken(copy); ++attempt)
        copy = folder / (name.Stem + "-" + std::to_string(attempt) + name.Extension);
    std::filesystem::rename(file, copy);
    return copy;
}

} // namespace engine
