#pragma once

#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sprite_cache.h"

#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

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
        Key Of;
        TextureHandle Texture;
        std::vector<int> FirstOfRun;
    };
    using Pieces = std::list<Piece>;

    SDL_Renderer& renderer;
    long pixelBudget;
    long pixelsKept = 0;
    long made = 0;
    Pieces pieces;
    std::unordered_map<Key, Pieces::iterator, KeyHash> index;
    std::unordered_map<Key, Look, KeyHash> looks;
};

} // namespace engine
