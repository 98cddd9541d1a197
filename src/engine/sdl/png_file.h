#pragma once

#include <SDL.h>
#include <filesystem>

namespace engine {

// Writes the surface to `file` as a PNG: encoded in memory, then written as WriteOutputFile does (a
// regular file atomically, so a failed write never leaves a truncated picture behind; a FIFO, a device or
// a link as a stream). A full disk or any other failed write is seen, logged and returned as false.
bool WritePng(SDL_Surface& surface, const std::filesystem::path& file);

} // namespace engine
