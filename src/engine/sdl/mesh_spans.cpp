#include "engine/sdl/mesh_spans.h"

#include "engine/sdl/sdl_handles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The mesh's own numbers, byte for byte: two meshes alike in them draw alike.
std::string KeyOf(const TrianglesCommand& command, const SDL_Rect& bounds) {
    std::string key(sizeof bounds + command.vertices.size() * sizeof(Vertex) +
                        command.indices.size() * sizeof(int),
                    '\0');
    char* at = key.data();
    std::memcpy(at, &bounds, sizeof bounds);
    at += sizeof bounds;
    if (!command.vertices.empty())
        std::memcpy(at, command.vertices.data(), command.vertices.size() * sizeof(Vertex));
    at += command.vertices.size() * sizeof(Vertex);
    if (!command.indices.empty())
        std::memcpy(at, command.indices.data(), command.indices.size() * sizeof(int));
    return key;
}

} // namespace

const MeshSpans::Mesh* MeshSpans::Get(const TrianglesCommand& command, const SDL_Rect& bounds) {
    if (command.vertices.empty() || bounds.w <= 0 || bounds.h <= 0) return nullptr;
    const Color& first = command.vertices.front().color;
    const SDL_Color color{Channel(first.r), Channel(first.g), Channel(first.b), Channel(first.a)};
    const bool oneOpaqueColour =
        color.a == 255 &&
        std::all_of(command.vertices.begin(), command.vertices.end(), [&](const Vertex& vertex) {
            return Channel(vertex.color.r) == color.r && Channel(vertex.color.g) == color.g &&
                   Channel(vertex.color.b) == color.b && Channel(vertex.color.a) == 255;
        });
    if (!oneOpaqueColour) return nullptr;
    const std::string key = KeyOf(command, bounds);
    if (const Mesh* kept = meshes.Find(key)) return kept;
    if (!seen.Find(key)) {
        seen.Insert(key, true);
        return nullptr;
    }

    // Drawn by SDL's own software renderer, moved by whole pixels onto a clear scratch surface, so every
    // pixel it covers is the one it covers on screen.
    SurfaceHandle scratch(
        SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scratch) return nullptr;
    RendererHandle painter(SDL_CreateSoftwareRenderer(scratch.get()));
    if (!painter) return nullptr;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.vertices.size());
    for (const Vertex& vertex : command.vertices)
        vertices.push_back({{vertex.position.x - static_cast<float>(bounds.x),
                             vertex.position.y - static_cast<float>(bounds.y)},
                            color,
                            {0, 0}});
    SDL_SetRenderDrawBlendMode(painter.get(), SDL_BLENDMODE_NONE);
    if (SDL_RenderGeometry(painter.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           command.indices.empty() ? nullptr : command.indices.data(),
                           static_cast<int>(command.indices.size())) != 0)
        return nullptr;
    SDL_RenderFlush(painter.get());

    Mesh mesh{color, {}};
    for (int y = 0; y < bounds.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(scratch->pixels) + y * scratch->pitch);
        for (int x = 0; x < bounds.w;) {
            if ((row[x] >> 24) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < bounds.w && (row[x] >> 24) != 0) ++x;
            mesh.Spans.push_back({bounds.y + y, bounds.x + left, bounds.x + x});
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
        const int left = std::max(span->Left, area.x);
        const int right = std::min(span->Right, area.x + area.w);
        if (left >= right) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + span->Y * surface.pitch);
        std::fill(row + left, row + right, pixel);
    }
}

} // namespace engine
