/*
 * Turns parts of sprites into textures of an exact size and remembers what their pixels have in
 * common. Get searches by sprite name, source and target size, and on a miss runs StretchedPixels,
 * uploads the result and keeps it with the row runs from FirstOfRuns. LookOf reads the unstretched
 * pixels instead and stores its answers in a separate map, outside the pixel budget.
 */
#include "engine/sdl/stretched_pieces.h"

#include <cstring>
#include <functional>

namespace engine {

namespace {

std::vector<int> FirstOfRuns(const SDL_Surface& pixels) {
    std::vector<int> first(static_cast<size_t>(pixels.h));
    const size_t rowBytes = static_cast<size_t>(pixels.w) * pixels.format->BytesPerPixel;
    const auto* rows = static_cast<const Uint8*>(pixels.pixels);
    for (int y = 0; y < pixels.h; ++y) {
        const Uint8* row = rows + y * pixels.pitch;
        // Each row is compared only with the one above, without the padding past its width: rows A
        // A B B A give 0 0 2 2 4.
        first[y] = y > 0 && std::memcmp(row, row - pixels.pitch, rowBytes) == 0 ? first[y - 1] : y;
    }
    return first;
}

} // namespace

SurfaceHandle StretchedPixels(SDL_Surface& sprite, const SDL_Rect& source, int width, int height) {
    SurfaceHandle stretched(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, sprite.format->BitsPerPixel, sprite.format->format));
    if (!stretched) return nullptr;
    const bool ownSize = width == source.w && height == source.h;
    // With blending on, the copy would mix the sprite's colours with the empty new surface, so
    // translucent pixels would come out darkened; the sprite stays in this mode afterwards.
    if (ownSize) SDL_SetSurfaceBlendMode(&sprite, SDL_BLENDMODE_NONE);
    SDL_Rect cut = source;
    const int made = ownSize ? SDL_BlitSurface(&sprite, &cut, stretched.get(), nullptr)
                             : SDL_SoftStretchLinear(&sprite, &source, stretched.get(), nullptr);
    return made == 0 ? std::move(stretched) : nullptr;
}

size_t StretchedPieces::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string>{}(key.Sprite);
    for (int value : {key.X, key.Y, key.Width, key.Height, key.TargetWidth, key.TargetHeight})
        hash = hash * 1000003u ^ static_cast<size_t>(value);
    return hash;
}

StretchedPieces::StretchedPieces(SDL_Renderer& renderer, long pixelBudget)
    : renderer(renderer), pixelBudget(pixelBudget), pieces(static_cast<size_t>(pixelBudget)) {}

StretchedPieces::Kept StretchedPieces::Get(std::string_view name, const SpriteTexture& sprite,
                                           const SDL_Rect& source, int width, int height) {
    const long pixels = static_cast<long>(width) * height;
    // A piece larger than the whole budget is refused: with 1,500,000 pixels, 2000 x 1000 returns
    // an empty Kept.
    if (!sprite.Pixels || width <= 0 || height <= 0 || pixels > pixelBudget) return {};
    // The sprite is known by name alone, so a name must keep standing for the same pixels.
    Key key{std::string(name), source.x, source.y, source.w, source.h, width, height};
    if (const Piece* kept = pieces.Find(key)) return {kept->Texture.get(), kept->FirstOfRun};
    const SurfaceHandle stretched = StretchedPixels(*sprite.Pixels, source, width, height);
    if (!stretched) return {};
    // Streaming, so a software renderer's own loops can read the pixels back where they blend them.
    TextureHandle texture(
        SDL_CreateTexture(&renderer, stretched->format->format, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, stretched->pixels, stretched->pitch) != 0)
        return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The result borrows the texture and runs from the cache entry, so it must not be held past
    // that entry's eviction. Failures above keep nothing, and the next call tries again.
    const Piece& piece =
        pieces.Insert(key, {std::move(texture), FirstOfRuns(*stretched)}, static_cast<size_t>(pixels));
    ++made;
    return {piece.Texture.get(), piece.FirstOfRun};
}

const StretchedPieces::Look& StretchedPieces::LookOf(std::string_view name, const SpriteTexture& sprite,
                                                     const SDL_Rect& source) {
    // The look doesn't depend on the target size, so zeros stand there and all sizes share one
    // entry.
    Key key{std::string(name), source.x, source.y, source.w, source.h, 0, 0};
    if (const auto found = looks.find(key); found != looks.end()) return found->second;
    Look look;
    const SDL_Surface* pixels = sprite.Pixels.get();
    // Other pixel sizes, missing pixels and empty sources keep the default look, neither uniform
    // nor opaque, and that is remembered too.
    if (pixels && pixels->format->BytesPerPixel == 4 && source.w > 0 && source.h > 0) {
        const auto at = [&](int x, int y) {
            return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                    y * pixels->pitch + x * 4);
        };
        const Uint32 alphaMask = pixels->format->Amask;
        const Uint32 first = at(source.x, source.y);
        bool same = true;
        bool opaque = true;
        // Scanning ends after the row in which both answers have become false.
        for (int y = source.y; (same || opaque) && y < source.y + source.h; ++y)
            for (int x = source.x; x < source.x + source.w; ++x) {
                const Uint32 pixel = at(x, y);
                same = same && pixel == first;
                opaque = opaque && (pixel & alphaMask) == alphaMask;
            }
        look.Opaque = opaque;
        if (same) {
            SDL_Color color{};
            SDL_GetRGBA(first, pixels->format, &color.r, &color.g, &color.b, &color.a);
            look.Uniform = color;
        }
    }
    return looks.emplace(std::move(key), look).first->second;
}

} // namespace engine
