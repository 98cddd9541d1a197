/*
 * Turns an optional override and two environment variables into the path of the player's folder,
 * and creates that folder on demand. The constructor settles the path once through Resolve, which
 * creates nothing. Ensure makes the folder and remembers success in a flag, so later calls return
 * the path without touching the disk.
 */
#include "engine/services/data_folder.h"

#include "engine/base/log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

constexpr const char* GameFolder = "dictation";

// An unset or empty variable counts as absent; a relative XDG path is ignored as the XDG rules say.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

} // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& overrideDir) {
    // An empty override counts as none given. A relative one is resolved against the working
    // directory now, so a later change of that directory does not move the folder.
    if (overrideDir && !overrideDir->empty()) return std::filesystem::absolute(*overrideDir);
    if (const auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / GameFolder;
    if (const auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / GameFolder;
    const std::filesystem::path fallback = std::filesystem::absolute("dictation-data");
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set; keeping the player's files in {}",
                 fallback.string());
    return fallback;
}

DataFolder::DataFolder(const std::optional<std::filesystem::path>& overrideDir)
    : path(Resolve(overrideDir)) {}

const std::filesystem::path& DataFolder::Ensure() {
    // Set only once the folder is confirmed, so a failed attempt is made again, and logged again,
    // at the next call.
    if (created) return path;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && std::filesystem::is_directory(path, error)) {
        created = true;
    } else {
        Log::Error("Could not create the data folder {}: {}", path.string(),
                   error ? error.message() : "a file of that name is in the way");
    }
    return path;
}

} // namespace engine
