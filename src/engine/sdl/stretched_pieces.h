#pragma once

#include "engine/base/lru_cache.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sprite_cache.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The part `source` of a sprite's pixels at `width` x `height`, in the sprite's format: copied as it is at
// its own size, as SDL copies it, else stretched by SDL's own linear filter; null when it cannot be made.
// Every kept piece is made here.
SurfaceHandle StretchedPixels(SDL_Surface& sprite, const SDL_Rect& source, int width, int height);

// Pieces of sprites stretched once, by SDL's own linear filter, to the size they are drawn at, so a frame
// copies them pixel for pixel instead of stretching them again. The pieces kept are bounded by their pixels,
// the least recently used going first; what a piece looks like is also remembered when it is one colour.
class StretchedPieces {
  public:
    StretchedPieces(SDL_Renderer& renderer, long pixelBudget);

    struct Kept {
        // Null when the piece cannot be made.
        SDL_Texture* Texture = nullptr;
        // For each row, the first of the run of equal rows it belongs to: a frame copying the piece reads a
        // run from one row that stays in the cache (squared paper is mostly runs).
        std::span<const int> FirstOfRun;
    };
    // The piece `source` of the sprite stretched to `width` x `height`.
    Kept Get(std::string_view name, const SpriteTexture& sprite, const SDL_Rect& source, int width,
             int height);
    // What the pixels of a piece have in common, found once per piece.
    struct Look {
        // The colour of every pixel, or absent when they differ.
        std::optional<SDL_Color> Uniform;
        // Every pixel fully opaque: copied over what lies below, the piece replaces it.
        bool Opaque = false;
    };
    const Look& LookOf(std::string_view name, const SpriteTexture& sprite, const SDL_Rect& source);
    long Made() const { return made; }

  private:
    struct Key {
        std::string Sprite;
        int X, Y, Width, Height;
        int TargetWidth, TargetHeight;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Piece {
        TextureHandle Texture;
        std::vector<int> FirstOfRun;
    };

    SDL_Renderer& renderer;
    long pixelBudget;
    long made = 0;
    LruCache<Key, Piece, KeyHash> pieces;
    std::unordered_map<Key, Look, KeyHash> looks;
};

} // namespace engine
