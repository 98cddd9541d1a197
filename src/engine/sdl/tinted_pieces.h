#pragma once

#include "engine/base/lru_cache.h"
#include "engine/sdl/sprite_cache.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Tinted sprite pieces stretched and tinted once, kept as what each pixel adds and how much of what lies
// below it keeps, in the target surface's byte order: a frame then blends them in wide steps with the very
// arithmetic of SDL's own modulated blend. Bounded by pixels, the least recently used going first.
class TintedPieces {
  public:
    struct Piece {
        int Width = 0;
        int Height = 0;
        // Four bytes a pixel each, in the surface's byte order.
        std::vector<std::uint8_t> Adds;
        std::vector<std::uint8_t> Keeps;
    };

    explicit TintedPieces(long pixelBudget)
        : pixelBudget(pixelBudget), pieces(static_cast<size_t>(pixelBudget)) {}

    // nullptr when the surface's format is not one this handles or the piece cannot be made.
    const Piece* Get(std::string_view name, const SpriteTexture& sprite, const SDL_Rect& source, int width,
                     int height, SDL_Color tint, const SDL_PixelFormat& target);

    // Blends the part `area` (in surface pixels) of the piece placed at `place` into the surface.
    static void Blend(SDL_Surface& surface, const Piece& piece, const SDL_Rect& place, const SDL_Rect& area);

  private:
    struct Key {
        std::string Sprite;
        int X, Y, Width, Height, TargetWidth, TargetHeight;
        Uint32 Tint;
        Uint32 Format;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    long pixelBudget;
    LruCache<Key, Piece, KeyHash> pieces;
};

} // namespace engine
