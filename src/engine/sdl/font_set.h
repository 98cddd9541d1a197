#pragma once

#include "engine/sdl/font_files.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/sdl_handles.h"

#include <vector>

namespace engine {

// The open faces, one TTF_Font per whole pixel size and weight, opened on first use. Each file is read once
// into memory and every size is opened from there.
class FontSet {
  public:
    explicit FontSet(FontFiles files);

    // nullptr when the face's file is missing or unreadable (logged once per face).
    TTF_Font* Get(int sizePixels, bool bold);
    // Sizes are whole pixels, as the fonts are opened; a text's size rounds to the nearest.
    static int PixelSize(float sizePixels);

  private:
    // The file's bytes, read on first use; empty when it cannot be read.
    const std::vector<char>& Bytes(bool bold);

    FontFiles files;
    // Before the fonts, which read from them until they close.
    std::vector<char> bytes[2];
    bool read[2] = {false, false};
    LruCache<int, FontHandle> fonts;
    bool reported[2] = {false, false};
};

} // namespace engine
