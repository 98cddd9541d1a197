/*
 * Turns a sprite piece into two byte arrays, what each pixel adds and what share of the surface it
 * keeps, and applies them row by row. Get looks up a finished piece by its key, and on a miss
 * stretches the source, tints every pixel and caches the result. Blend then needs only that piece
 * and two rectangles. The byte order is fixed when the piece is made, so the surface given to
 * Blend must have the format that was given to Get.
 */
#include "engine/sdl/tinted_pieces.h"

#include "engine/paint/row_blends.h"
#include "engine/sdl/blend_fill.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/stretched_pieces.h"

#include <functional>

namespace engine {

// Each step multiplies before the xor, so the order of the fields matters and swapping width and
// height normally gives another hash.
size_t TintedPieces::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string>{}(key.Sprite);
    for (Uint32 value :
         {static_cast<Uint32>(key.X), static_cast<Uint32>(key.Y), static_cast<Uint32>(key.Width),
          static_cast<Uint32>(key.Height), static_cast<Uint32>(key.TargetWidth),
          static_cast<Uint32>(key.TargetHeight), key.Tint, key.Format})
        hash = hash * 1000003u ^ value;
    return hash;
}

// The returned pointer leads into the cache, so use it before another Get, whose insert may drop
// the piece.
const TintedPieces::Piece* TintedPieces::Get(std::string_view name, const SpriteTexture& sprite,
                                             const SDL_Rect& source, int width, int height, SDL_Color tint,
                                             const SDL_PixelFormat& target) {
    const ChannelBytes bytes = ChannelBytesOf(target);
    const long pixels = static_cast<long>(width) * height;
    // A piece larger than the whole budget is refused before any stretching.
    if (!bytes.Valid || !sprite.Pixels || width <= 0 || height <= 0 || pixels > pixelBudget) return nullptr;
    // The sprite counts by name alone, so one name must keep standing for the same pixels. The
    // tint is packed as RGBA: 255, 128, 0, 255 becomes 0xFF8000FF.
    Key key{std::string(name),
            source.x,
            source.y,
            source.w,
            source.h,
            width,
            height,
            static_cast<Uint32>(tint.r) << 24 | static_cast<Uint32>(tint.g) << 16 |
                static_cast<Uint32>(tint.b) << 8 | tint.a,
            target.format};
    if (const Piece* kept = pieces.Find(key)) return kept;
    const SurfaceHandle stretched = StretchedPixels(*sprite.Pixels, source, width, height);
    if (!stretched) return nullptr;
    // Both arrays start zeroed, and a format without alpha relies on that for its fourth byte.
    Piece piece{width, height, std::vector<std::uint8_t>(static_cast<size_t>(pixels) * 4),
                std::vector<std::uint8_t>(static_cast<size_t>(pixels) * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Uint32 pixel = *reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(stretched->pixels) + y * stretched->pitch + x * 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, stretched->format, &r, &g, &b, &a);
            // SDL modulates, then premultiplies what is not opaque, then adds what is left below.
            unsigned red = r * tint.r / 255u, green = g * tint.g / 255u, blue = b * tint.b / 255u;
            // With r 200, tint.r 128, a 128 and tint.a 128, red is 100 and alpha 64;
            // premultiplying makes red 25, and the keep is 191. The add never exceeds alpha, so
            // add plus keep stays within 255.
            const unsigned alpha = a * tint.a / 255u;
            if (alpha < 255) {
                red = red * alpha / 255u;
                green = green * alpha / 255u;
                blue = blue * alpha / 255u;
            }
            std::uint8_t* adds = &piece.Adds[(static_cast<size_t>(y) * width + x) * 4];
            std::uint8_t* keeps = &piece.Keeps[(static_cast<size_t>(y) * width + x) * 4];
            adds[bytes.Red] = static_cast<std::uint8_t>(red);
            adds[bytes.Green] = static_cast<std::uint8_t>(green);
            adds[bytes.Blue] = static_cast<std::uint8_t>(blue);
            for (int channel : {bytes.Red, bytes.Green, bytes.Blue})
                keeps[channel] = static_cast<std::uint8_t>(255 - alpha);
            if (bytes.Alpha >= 0) {
                adds[bytes.Alpha] = static_cast<std::uint8_t>(alpha);
                keeps[bytes.Alpha] = static_cast<std::uint8_t>(255 - alpha);
            }
        }
    // The cost is counted in pixels, the unit of the budget, though each one takes eight bytes.
    return &pieces.Insert(key, std::move(piece), static_cast<size_t>(pixels));
}

void TintedPieces::Blend(SDL_Surface& surface, const Piece& piece, const SDL_Rect& place,
                         const SDL_Rect& area) {
    // A padding byte is written as 0, as SDL writes it; its keep is 0 and its add 0.
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The area must lie inside both the place and the surface, as nothing is clipped here. For
        // a piece 50 wide placed at (10, 20), area (15, 22) starts at (2 * 50 + 5) * 4 = 420.
        const size_t first = (static_cast<size_t>(y - place.y) * piece.Width + (area.x - place.x)) * 4;
        ScaleAndAddRow(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + area.x * 4,
                       &piece.Adds[first], &piece.Keeps[first], area.w);
    }
}

} // namespace engine
