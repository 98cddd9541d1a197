#pragma once

#include "engine/base/lru_cache.h"
#include "engine/sdl/font_files.h"
#include "engine/sdl/mapped_file.h"
#include "engine/sdl/sdl_handles.h"

#include <memory>
#include <span>

namespace engine {

// The open faces, one TTF_Font per whole pixel size and weight, opened on first use. Each file is mapped (or
// read) once and every size is opened from there.
class FontSet {
  public:
    explicit FontSet(FontFiles files);

    // nullptr when the face's file is missing or unreadable (logged once per face).
    TTF_Font* Get(int sizePixels, bool bold);
    // Sizes are whole pixels, as the fonts are opened; a text's size rounds to the nearest.
    static int PixelSize(float sizePixels);

  private:
    // The file's bytes, mapped on first use; empty when it cannot be read.
    std::span<const char> Bytes(bool bold);

    FontFiles files;
    // Before the fonts, which read from them until they close.
    std::unique_ptr<MappedFile> bytes[2];
    LruCache<int, FontHandle> fonts;
    bool reported[2] = {false, false};
};

} // namespace engine
