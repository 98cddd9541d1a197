#include "engine/sdl/mesh_spans.h"

#include "engine/paint/row_blends.h"
#include "engine/sdl/blend_fill.h"
#include "engine/sdl/pixel_rects.h"
#include "engine/sdl/sdl_handles.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// The mesh's own numbers, byte for byte: two meshes alike in them draw alike.
std::string KeyOf(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                  const SDL_Rect& bounds) {
    std::string key(sizeof bounds + vertices.size_bytes() + indices.size_bytes(), '\0');
    char* at = key.data();
    std::memcpy(at, &bounds, sizeof bounds);
    at += sizeof bounds;
    if (!vertices.empty()) std::memcpy(at, vertices.data(), vertices.size_bytes());
    at += vertices.size_bytes();
    if (!indices.empty()) std::memcpy(at, indices.data(), indices.size_bytes());
    return key;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

const MeshSpans::Mesh* MeshSpans::Get(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                      const SDL_Rect& bounds) {
    if (vertices.empty() || IsEmpty(bounds)) return nullptr;
    const SDL_Color color = vertices.front().color;
    const bool oneOpaqueColour =
        color.a == 255 && std::all_of(vertices.begin(), vertices.end(), [&](const SDL_Vertex& vertex) {
            return SameColor(vertex.color, color);
        });
    if (!oneOpaqueColour) return nullptr;
    const std::string key = KeyOf(vertices, indices, bounds);
    if (const Mesh* kept = meshes.Find(key)) return kept;
    if (!seen.Find(key)) {
        seen.Insert(key, true);
        return nullptr;
    }

    // Drawn by SDL's own software renderer onto a clear scratch surface, moved by whole pixels so that it
    // starts at the scratch's corner. SDL turns a float into its fixed-point steps by cutting it, which moves
    // a point left of or above the origin differently from one right of it, so an axis on which the mesh
    // reaches past the origin is not moved: the scratch starts at the origin there, as the surface does.
    const SDL_Rect kept{std::max(bounds.x, 0), std::max(bounds.y, 0),
                        bounds.x + bounds.w - std::max(bounds.x, 0),
                        bounds.y + bounds.h - std::max(bounds.y, 0)};
    if (IsEmpty(kept)) return nullptr;
    SurfaceHandle scratch(SDL_CreateRGBSurfaceWithFormat(0, kept.w, kept.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scratch) return nullptr;
    RendererHandle painter(SDL_CreateSoftwareRenderer(scratch.get()));
    if (!painter) return nullptr;
    std::vector<SDL_Vertex> moved(vertices.begin(), vertices.end());
    for (SDL_Vertex& vertex : moved) {
        vertex.position.x -= static_cast<float>(kept.x);
        vertex.position.y -= static_cast<float>(kept.y);
    }
    SDL_SetRenderDrawBlendMode(painter.get(), SDL_BLENDMODE_NONE);
    if (SDL_RenderGeometry(painter.get(), nullptr, moved.data(), static_cast<int>(moved.size()),
                           indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size())) != 0)
        return nullptr;
    SDL_RenderFlush(painter.get());

    Mesh mesh{color, {}};
    for (int y = 0; y < kept.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(scratch->pixels) + y * scratch->pitch);
        for (int x = 0; x < kept.w;) {
            if ((row[x] >> 24) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < kept.w && (row[x] >> 24) != 0) ++x;
            mesh.Spans.push_back({kept.y + y, kept.x + left, kept.x + x});
        }
    }
    ++rasterized;
    return &meshes.Insert(key, std::move(mesh));
}

void MeshSpans::Fill(SDL_Surface& surface, const Mesh& mesh, const SDL_Rect& area) {
    const Uint32 pixel = SDL_MapRGBA(surface.format, mesh.Color.r, mesh.Color.g, mesh.Color.b, 255);
    const auto firstRow = std::lower_bound(mesh.Spans.begin(), mesh.Spans.end(), area.y,
                                           [](const Span& span, int y) { return span.Y < y; });
    for (auto span = firstRow; span != mesh.Spans.end() && span->Y < area.y + area.h; ++span) {
        // A run from 10 to 20 in an area 3 wide at x 15 is cut to 15 to 18; a run wholly beside
        // the area ends up with left >= right.
        const int left = std::max(span->Left, area.x);
        const int right = std::min(span->Right, area.x + area.w);
        if (left >= right) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + span->Y * surface.pitch);
        FillRow(row + left, right - left, pixel);
    }
}

} // namespace engine
