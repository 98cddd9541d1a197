#pragma once

#include <filesystem>

namespace engine {

// Where the two text faces are: DejaVu Sans and DejaVu Sans Bold.
struct FontFiles {
    std::filesystem::path Regular;
    std::filesystem::path Bold;

    // The files found when the game was built, or else the first found in the usual font folders and the
    // game's assets/fonts. A face not found stays empty (logged); text then has no glyphs.
    static FontFiles Locate();
};

} // namespace engine
