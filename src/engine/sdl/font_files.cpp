/*
 * Finds the regular and the bold font file, each on its own. The path compiled in for a face is
 * tried first; after that the folders are walked with their subfolders, and the first regular file
 * of the exact name wins, so the order of the folder list is the order of preference.
 */
#include "engine/sdl/font_files.h"

#include "engine/base/log.h"
#include "engine/services/assets_folder.h"

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

namespace {

std::vector<std::filesystem::path> SearchFolders() {
    std::vector<std::filesystem::path> folders{AssetsFolder() / "fonts"};
    // A variable that is set but empty counts as unset: joining "fonts" to it would give a path
    // relative to the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts");
    return folders;
}

std::filesystem::path FindFile(std::string_view builtPath, std::string_view fileName) {
    std::error_code error;
    if (!builtPath.empty() && std::filesystem::is_regular_file(builtPath, error)) return builtPath;
    for (const auto& folder : SearchFolders()) {
        // A folder that does not exist sets `error` here, which skips the walk below and moves on
        // to the next folder.
        std::filesystem::recursive_directory_iterator walk(
            folder, std::filesystem::directory_options::skip_permission_denied, error);
        for (const std::filesystem::recursive_directory_iterator end; !error && walk != end;
             walk.increment(error))
            if (walk->path().filename() == fileName && walk->is_regular_file(error)) return walk->path();
        error.clear();
    }
    Log::Error("[Fonts] {} not found (install fonts-dejavu-core); text will not show", fileName);
    return {};
}

} // namespace

FontFiles FontFiles::Locate() {
    return {FindFile(DICTATION_FONT_REGULAR, "DejaVuSans.ttf"),
            FindFile(DICTATION_FONT_BOLD, "DejaVuSans-Bold.ttf")};
}

} // namespace engine
