#pragma once

#include "engine/base/lru_cache.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/sdl_handles.h"

#include <string>
#include <string_view>

namespace engine {

// A run of text drawn once in its colour, alpha included, so it is copied without colour or alpha
// modulation (which makes SDL's software blits many times slower).
struct TextTexture {
    TextureHandle Texture;
    int Width = 0;
    int Height = 0;
};

// Text textures by (text, size, weight, colour) and widths by (text, size, weight), each bounded by dropping
// the least recently used, so a page that keeps its labels never renders or measures them again.
class TextCache {
  public:
    struct Counters {
        long TexturesMade = 0;
        long Measured = 0;
    };

    // `streaming`: textures are made streaming, so a software renderer's text pixels can be read back
    // (SDL_LockTexture) and blended by the caller itself.
    TextCache(SDL_Renderer& renderer, FontFiles files, size_t textureCapacity, size_t widthCapacity,
              bool streaming = false);

    // nullptr for empty or fully transparent text, or when no font can draw it.
    const TextTexture* Texture(std::string_view text, float sizePixels, bool bold, SDL_Color color);
    float Width(std::string_view text, float sizePixels, bool bold);
    float LineHeight(float sizePixels);
    const Counters& Count() const { return counters; }

  private:
    struct Key {
        std::string Text;
        int Size;
        bool Bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct ColoredKey {
        Key Run;
        Uint32 Color;
        bool operator==(const ColoredKey&) const = default;
    };
    struct ColoredKeyHash {
        size_t operator()(const ColoredKey& key) const;
    };

    SDL_Texture* MakeTexture(SDL_Surface& surface);

    SDL_Renderer& renderer;
    FontSet fonts;
    LruCache<ColoredKey, TextTexture, ColoredKeyHash> textures;
    LruCache<Key, float, KeyHash> widths;
    Counters counters;
    bool streaming;
};

} // namespace engine
