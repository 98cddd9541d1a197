/*
 * Picks a free time-stamped name in the damaged file's own folder and hands the bytes to
 * WriteFileAtomically.
 */
#include "engine/services/damaged_copy.h"

#include "engine/services/atomic_file.h"

#include <ctime>
#include <string>

namespace engine {

namespace {

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

std::filesystem::path KeepDamagedCopy(const std::filesystem::path& file, std::string_view bytes) {
    const std::string stem = file.filename().string() + ".damaged-" + Timestamp();
    std::filesystem::path copy = file.parent_path() / stem;
    // Two copies made within the same second share a stamp, so the loop tries "-2", "-3" and on
    // until a name is free; without it the write would replace the earlier copy.
    for (int attempt = 2; std::filesystem::exists(copy); ++attempt)
        copy = file.parent_path() / (stem + "-" + std::to_string(attempt));
    WriteFileAtomically(copy, bytes);
    return copy;
}

} // namespace engine
