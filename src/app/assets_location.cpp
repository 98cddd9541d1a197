/*
 * Picks the folder that the game's assets are read from. AssetsSearchOfThisRun gathers the
 * candidates without checking them, and FindAssetsFolder then tests them in order and returns the
 * first that holds a resources folder. If none does, it throws with a message that lists where it
 * looked.
 */
#include "assets_location.h"

#include <array>
#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <system_error>

namespace {

// Both seen from the program's folder, so an installed tree or a build tree can move as a whole.
constexpr std::array<std::string_view, 2> FoldersBesideProgram{DICTATION_INSTALLED_ASSETS,
                                                               DICTATION_BUILD_TREE_ASSETS};

bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder answer false instead of
    // throwing, so the search can go on.
    return std::filesystem::is_directory(folder / "resources", error);
}

std::string Shown(const std::filesystem::path& folder) {
    return folder.lexically_normal().string();
}

std::filesystem::path Named(const std::filesystem::path& folder, std::string_view where) {
    if (!HoldsAssets(folder))
        throw AssetsMissing(
            fmt::format("no game assets in {} (given {}): it has no resources folder", Shown(folder), where));
    return folder;
}

} // namespace

std::filesystem::path FindAssetsFolder(const AssetsSearch& search) {
    // A folder named by the player is final: if it holds no assets, Named throws rather than
    // quietly using a lower-ranked place.
    if (search.Given) return Named(*search.Given, "with --assets-dir");
    if (search.FromEnvironment) return Named(*search.FromEnvironment, "in DICTATION_ASSETS_DIR");
    std::string looked;
    for (const std::string_view relative : FoldersBesideProgram) {
        const std::filesystem::path folder = search.ProgramFolder / relative;
        if (HoldsAssets(folder)) return folder.lexically_normal();
        // Joins the failed places as "A nor B", to follow "neither" in the message below.
        looked += (looked.empty() ? "" : " nor ") + Shown(folder);
    }
    throw AssetsMissing(
        fmt::format("the game's assets are in neither {}; name their folder with --assets-dir "
                    "DIR or DICTATION_ASSETS_DIR",
                    looked));
}

AssetsSearch AssetsSearchOfThisRun(const std::optional<std::filesystem::path>& given) {
    AssetsSearch search;
    search.Given = given;
    if (const char* folder = std::getenv("DICTATION_ASSETS_DIR"); folder && *folder)
        search.FromEnvironment = folder;
    // The kernel names the running program's file, wherever it was started from and whatever links led there.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link, the working directory stands in for the program's folder.
    search.ProgramFolder = error ? std::filesystem::current_path(error) : program.parent_path();
    return search;
}
