/*
 * Creates the folder with any missing parents and judges the result by the error code and a
 * directory check, since create_directories also returns false for a folder that already exists.
 */
#include "output_folder.h"

#include "engine/base/log.h"

#include <system_error>

bool EnsureOutputFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        engine::Log::Error("[App] cannot make the folder {}: {}", folder.string(), error.message());
        return false;
    }
    return true;
}
