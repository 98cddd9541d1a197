/*
 * Turns a sprite piece into two byte arrays, what each pixel adds and how much of the surface it
 * keeps, and blends them as below * keep / 255 + add. Get does the slow work once for each sprite,
 * cut, size, tint and surface format, and keeps the result in a list ordered by last use, with a
 * hash index into it. Blend reads just the finished arrays, so its surface must have the format
 * the piece was made for. Its loops take over from one another along a row, widest first, and give
 * the same bytes.
 */
#include "engine/sdl/tinted_pieces.h"

#include "engine/sdl/blend_fill.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/wide_blend.h"

#include <functional>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Exact for products of two bytes: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and 65025 gives
// 65280 >> 8 = 255.
inline unsigned DivideBy255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

#ifdef DICTATION_WIDE_BLEND
// Eight pixels at a time with AVX2, on processors that have it, in the same lanes and steps as the four-pixel
// loop. Returns the bytes it blended.
__attribute__((target("avx2"))) int BlendEightAtATime(std::uint8_t* row, const std::uint8_t* adds,
                                                      const std::uint8_t* keeps, int bytes) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi8(static_cast<char>(0xFF));
    int at = 0;
    // Whole 32-byte steps only; the caller's loops finish the row. A row of 13 pixels is 52 bytes:
    // 32 go here, 16 to the SSE2 loop and 4 to the last one.
    for (; at + 32 <= bytes; at += 32) {
        const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + at));
        const __m256i keep = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keeps + at));
        const __m256i add = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(adds + at));
        // A panel's corners and edges are mostly clear or opaque: a byte kept whole is the byte below (a
        // clear pixel adds nothing), a byte kept not at all is what the piece adds.
        const __m256i whole = _mm256_cmpeq_epi8(keep, full);
        if (_mm256_movemask_epi8(_mm256_or_si256(whole, _mm256_cmpeq_epi8(keep, zero))) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + at),
                                _mm256_or_si256(_mm256_and_si256(below, whole), add));
            continue;
        }
        // Unpacking and packing both work within each 128-bit half, so the pixels come back in order.
        __m256i halves[2] = {_mm256_unpacklo_epi8(below, zero), _mm256_unpackhi_epi8(below, zero)};
        const __m256i keepHalves[2] = {_mm256_unpacklo_epi8(keep, zero), _mm256_unpackhi_epi8(keep, zero)};
        const __m256i addHalves[2] = {_mm256_unpacklo_epi8(add, zero), _mm256_unpackhi_epi8(add, zero)};
        for (int half = 0; half < 2; ++half) {
            // The largest product, 255 x 255 = 65025, fits an unsigned 16-bit lane, so the low
            // half kept here is the whole product.
            const __m256i scaled = _mm256_mullo_epi16(halves[half], keepHalves[half]);
            // The sum cannot pass 255: a pixel adds at most its alpha and keeps at most 255 -
            // alpha of what is below, so packing never clips.
            halves[half] = _mm256_add_epi16(DivideBy255Lanes(scaled), addHalves[half]);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + at), _mm256_packus_epi16(halves[0], halves[1]));
    }
    return at;
}
#endif

} // namespace

size_t TintedPieces::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string>{}(key.Sprite);
    for (Uint32 value :
         {static_cast<Uint32>(key.X), static_cast<Uint32>(key.Y), static_cast<Uint32>(key.Width),
          static_cast<Uint32>(key.Height), static_cast<Uint32>(key.TargetWidth),
          static_cast<Uint32>(key.TargetHeight), key.Tint, key.Format})
        hash = hash * 1000003u ^ value;
    return hash;
}

// The pointer returned leads into a list node, so it holds while other pieces are added or
// reordered, and ends when a later Get drops that piece to make room.
const TintedPieces::Piece* TintedPieces::Get(std::string_view name, const SpriteTexture& sprite,
                                             const SDL_Rect& source, int width, int height, SDL_Color tint,
                                             const SDL_PixelFormat& target) {
    const ChannelBytes bytes = ChannelBytesOf(target);
    const long pixels = static_cast<long>(width) * height;
    // A piece larger than the whole budget is refused here, so the eviction loop below ends with
    // enough room even if it has to empty the list.
    if (!bytes.Valid || !sprite.Pixels || width <= 0 || height <= 0 || pixels > pixelBudget) return nullptr;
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
    if (const auto found = index.find(key); found != index.end()) {
        pieces.splice(pieces.begin(), pieces, found->second);
        return &found->second->second;
    }
    SDL_Surface* from = sprite.Pixels.get();
    SurfaceHandle stretched(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, from->format->BitsPerPixel, from->format->format));
    // A piece drawn at its own size is copied as it is, as SDL copies it.
    const bool ownSize = width == source.w && height == source.h;
    // With blending on, the blit would mix the sprite into the new surface by alpha instead of
    // copying its colour and alpha bytes.
    if (ownSize) SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect cut = source;
    const int made = !stretched ? -1
                     : ownSize  ? SDL_BlitSurface(from, &cut, stretched.get(), nullptr)
                                : SDL_SoftStretchLinear(from, &source, stretched.get(), nullptr);
    // Nothing is stored for a failure, so the next call with the same key tries again.
    if (made != 0) return nullptr;
    // Both arrays start as zeros, and a format without alpha relies on it: the loop below never
    // writes its fourth byte.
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
            // Each division rounds down, in this order. A red of 200 at alpha 255 under a tint of
            // red 128, alpha 128 gives 25600 / 255 = 100, then 12800 / 255 = 50 to add and 127 to
            // keep; over a red of 200 that makes 50 + 99 = 149.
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
    while (!pieces.empty() && pixelsKept + pixels > pixelBudget) {
        const Piece& oldest = pieces.back().second;
        pixelsKept -= static_cast<long>(oldest.Width) * oldest.Height;
        // The index entry goes first, because its key is read from the node that pop_back
        // destroys.
        index.erase(pieces.back().first);
        pieces.pop_back();
    }
    pieces.emplace_front(key, std::move(piece));
    index.emplace(std::move(key), pieces.begin());
    pixelsKept += pixels;
    return &pieces.front().second;
}

// Nothing is clipped here: the area must lie inside both the surface and the piece as placed. Of
// the place only its corner is read.
void TintedPieces::Blend(SDL_Surface& surface, const Piece& piece, const SDL_Rect& place,
                         const SDL_Rect& area) {
    // A padding byte is written as 0, as SDL writes it; its keep is 0 and its add 0.
#ifdef DICTATION_WIDE_BLEND
    const bool wide = HasWideBlend();
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint8_t* row = static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + area.x * 4;
        // The arrays have no padding between rows, so the piece's width is the stride: 2 rows down
        // and 10 pixels in, a piece 50 wide starts at (2 * 50 + 10) * 4 = 440.
        const size_t first = (static_cast<size_t>(y - place.y) * piece.Width + (area.x - place.x)) * 4;
        const std::uint8_t* adds = &piece.Adds[first];
        const std::uint8_t* keeps = &piece.Keeps[first];
        const int bytes = area.w * 4;
        int at = 0;
#ifdef DICTATION_WIDE_BLEND
        if (wide) at = BlendEightAtATime(row, adds, keeps, bytes);
#endif
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        const auto blend = [&](__m128i below, __m128i keep, __m128i add) {
            const __m128i scaled = _mm_mullo_epi16(below, keep);
            return _mm_add_epi16(DivideBy255Lanes(scaled), add);
        };
        for (; at + 16 <= bytes; at += 16) {
            const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
            const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keeps + at));
            const __m128i add = _mm_loadu_si128(reinterpret_cast<const __m128i*>(adds + at));
            const __m128i low = blend(_mm_unpacklo_epi8(below, zero), _mm_unpacklo_epi8(keep, zero),
                                      _mm_unpacklo_epi8(add, zero));
            const __m128i high = blend(_mm_unpackhi_epi8(below, zero), _mm_unpackhi_epi8(keep, zero),
                                       _mm_unpackhi_epi8(add, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + at), _mm_packus_epi16(low, high));
        }
#endif
        for (; at < bytes; ++at)
            row[at] = static_cast<std::uint8_t>(adds[at] + DivideBy255(keeps[at] * row[at]));
    }
}

} // namespace engine
