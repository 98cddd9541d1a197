#pragma once

#include "engine/base/lru_cache.h"

#include <SDL.h>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Meshes of one opaque colour (the lines of a drawn picture) rasterized once by SDL and kept as the runs of
// pixels they cover. SDL's software renderer sets up every triangle again each frame, and a long diagonal
// line costs a test of every pixel in its bounding box; the runs cost only the pixels drawn.
class MeshSpans {
  public:
    // Pixels Left to Right (one past) of row Y, in window pixels.
    struct Span {
        int Y = 0;
        int Left = 0;
        int Right = 0;
    };
    struct Mesh {
        SDL_Color Color{};
        std::vector<Span> Spans;
    };

    explicit MeshSpans(size_t capacity) : meshes(capacity), seen(capacity) {}

    // The mesh as SDL draws it within `bounds`, which hold all of it (the part left of or above the origin,
    // which no surface shows, left out); nullptr when it is not all one opaque
    // colour, cannot be rasterized, or is new: a mesh is kept from the second frame that draws it, so one
    // that changes every frame (a line being drawn) is never rasterized twice over.
    const Mesh* Get(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                    const SDL_Rect& bounds);
    // Writes the part of the mesh inside `area` of a 32-bit surface; `area` lies inside the surface.
    static void Fill(SDL_Surface& surface, const Mesh& mesh, const SDL_Rect& area);

    size_t Rasterized() const { return rasterized; }

  private:
    LruCache<std::string, Mesh> meshes;
    LruCache<std::string, bool> seen;
    size_t rasterized = 0;
};

} // namespace engine
