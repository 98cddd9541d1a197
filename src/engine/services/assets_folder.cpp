/*
 * Holds one folder path for the whole process, which AssetsFolder reads and UseAssetsFolder
 * replaces.
 */
#include "engine/services/assets_folder.h"

namespace engine {

namespace {

// Built on first use, so it is ready even during static initialisation.
std::filesystem::path& Chosen() {
#ifdef DICTATION_PRELOADED_ASSETS
    static std::filesystem::path folder = DICTATION_PRELOADED_ASSETS;
#else
    static std::filesystem::path folder;
#endif
    return folder;
}

} // namespace

const std::filesystem::path& AssetsFolder() {
    return Chosen();
}

void UseAssetsFolder(std::filesystem::path folder) {
    Chosen() = std::move(folder);
}

} // namespace engine
