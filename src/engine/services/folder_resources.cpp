/*
 * Turns a resource name into the bytes of one file, checking the name before a path is built from
 * it.
 */
#include "engine/services/folder_resources.h"

#include "engine/base/log.h"
#include "engine/services/assets_folder.h"
#include "engine/services/resource_name.h"
#include "engine/services/whole_file.h"

namespace engine {

std::filesystem::path FolderResources::DefaultFolder() {
    return AssetsFolder() / "resources";
}

FolderResources::FolderResources(std::filesystem::path folder) : folder(std::move(folder)) {}

std::optional<std::string> FolderResources::Load(std::string_view name) const {
    if (!AcceptResourceName(name)) return std::nullopt;
    const std::filesystem::path path = folder / (std::string(name) + ".txt");
    try {
        // A file that does not exist comes back as nullopt without a throw, so only one that
        // exists but cannot be read is logged here.
        return ReadWholeFile(path);
    } catch (const std::exception& error) {
        Log::Error("Could not read the resource {}: {}", path.string(), error.what());
        return std::nullopt;
    }
}

} // namespace engine
