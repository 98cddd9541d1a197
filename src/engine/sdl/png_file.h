#pragma once

#include <SDL.h>
#include <filesystem>

namespace engine {

// Writes the surface to `file` as a PNG: encoded in memory, then written through the atomic file write,
// so a full disk or any other failed write is seen, logged and returned as false, and a failed write
// never leaves a truncated picture behind.
bool WritePng(SDL_Surface& surface, const std::filesystem::path& file);

} // namespace engine
