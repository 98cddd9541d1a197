#pragma once

#include "engine/sdl/font_files.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/sdl_handles.h"

namespace engine {

// The open faces, one TTF_Font per whole pixel size and weight, opened on first use.
class FontSet {
  public:
    explicit FontSet(FontFiles files);

    // nullptr when the face's file is missing or unreadable (logged once per face).
    TTF_Font* Get(int sizePixels, bool bold);
    // Sizes are whole pixels, as the fonts are opened; a text's size rounds to the nearest.
    static int PixelSize(float sizePixels);

  private:
    FontFiles files;
    LruCache<int, FontHandle> fonts;
    bool reported[2] = {false, false};
};

} // namespace engine
