#pragma once

#include <filesystem>

namespace engine {

// The folder of the game's read-only files: text resources, locales, sprites, sounds, speech and the
// deployment settings. The program chooses it once at start, before anything is loaded from it; the
// browser build's is where the page preloads them.
const std::filesystem::path& AssetsFolder();

void UseAssetsFolder(std::filesystem::path folder);

} // namespace engine
