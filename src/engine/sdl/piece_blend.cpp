/*
 * Blends or copies the rows of a placed sprite into a 32-bit surface. ForEachRow finds the target
 * and sprite address of each row of the area and hands both to a step. The blending step takes
 * eight pixels at a time with AVX2, then four with SSE2, then single ones, as far as each is built
 * in and usable. All three give the same bytes, so it does not matter where a row passes from one
 * to the next. The formats must have passed CanBlendPiece or CanCopyPiece beforehand.
 */
#include "engine/sdl/piece_blend.h"

#include "engine/sdl/wide_blend.h"

#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// The sprite's red, green, blue and alpha bytes as the surface's blue, green, red and padding bytes.
inline std::uint32_t InSurfaceOrder(std::uint32_t sprite) {
    // Green and alpha stay put while the lowest and third bytes change places: 0x80112233 becomes
    // 0x80332211.
    return (sprite & 0xFF00FF00u) | (sprite & 0xFFu) << 16 | (sprite >> 16 & 0xFFu);
}

// One pixel: the colour moves by alpha / 256 (an opaque one all the way), and the padding byte takes alpha
// plus what alpha leaves of it.
inline std::uint32_t Blended(std::uint32_t sprite, std::uint32_t below) {
    const std::uint32_t over = InSurfaceOrder(sprite);
    const unsigned alpha = over >> 24;
    if (alpha == 0) return below;
    // Needed because 255 / 256 falls short of a full move: white over black would come out as 255
    // x 255 >> 8 = 254.
    if (alpha == 255) return over | 0xFF000000u;
    // Alpha 128 over a padding byte of 255 gives 128 + (255 x 127 >> 8) = 128 + 126 = 254.
    std::uint32_t result = (alpha + ((below >> 24) * (255 - alpha) >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned from = below >> shift & 0xFFu;
        const unsigned to = over >> shift & 0xFFu;
        // From 200 towards 100 at alpha 64: (200 x 192 + 100 x 64) >> 8 = 175.
        result |= ((from * (256 - alpha) + to * alpha) >> 8) << shift;
    }
    return result;
}

#ifdef __SSE2__
// Eight bytes of four pixels, in 16-bit lanes: the sprite's already in the surface's order.
inline __m128i BlendLanes(__m128i over, __m128i below) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i whole = _mm_set1_epi16(256);
    // The padding lane of each pixel.
    const __m128i padding = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // Spreads each pixel's alpha, its lane 3, over all four of its lanes; this line does the lower
    // pixel and the next the upper one.
    __m128i alpha = _mm_shufflelo_epi16(over, _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
    // Colour lanes: (below x (256 - weight) + over x weight) / 256, where an opaque pixel weighs 256.
    const __m128i weight = _mm_sub_epi16(alpha, _mm_cmpeq_epi16(alpha, full));
    // The compare yields -1 where alpha is 255, so subtracting it turns 255 into 256. The two
    // weights add up to 256, so a lane reaches at most 255 x 256 = 65280 and fits 16 unsigned
    // bits, which is why the shift must be the logical one.
    const __m128i colour = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(below, _mm_sub_epi16(whole, weight)), _mm_mullo_epi16(over, weight)),
        8);
    // Padding lanes: alpha + below x (255 - alpha) / 256, where a clear pixel keeps all 256.
    const __m128i keep = _mm_sub_epi16(_mm_sub_epi16(full, alpha), _mm_cmpeq_epi16(alpha, zero));
    // Alpha goes in times 256 before the shift, which equals adding it afterwards, as in Blended.
    // With alpha 0, keep is 256 rather than 255, so the byte below comes back unchanged.
    const __m128i pad =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(below, keep), _mm_slli_epi16(alpha, 8)), 8);
    return _mm_or_si128(_mm_and_si128(padding, pad), _mm_andnot_si128(padding, colour));
}

// The sprite's bytes of four pixels in the surface's order, as 16-bit lanes.
inline __m128i SwappedLanes(__m128i sixteenBit) {
    // Lanes 0 and 2 of each pixel change places, the same swap as InSurfaceOrder but on widened
    // bytes.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(sixteenBit, _MM_SHUFFLE(3, 0, 1, 2)),
                               _MM_SHUFFLE(3, 0, 1, 2));
}
#endif

#ifdef DICTATION_WIDE_BLEND
// Eight pixels at a time with AVX2, on processors that have it, in the same lanes and steps as the four-pixel
// loop. Returns the pixels it blended.
__attribute__((target("avx2"))) int BlendEightAtATime(std::uint8_t* row, const std::uint8_t* from,
                                                      int width) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i whole = _mm256_set1_epi16(256);
    const __m256i padding = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // Red and blue change places within each pixel.
    const __m256i swap = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6,
                                          5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i sprite = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x * 4));
        // Most of a corner's or an icon's box is clear, and a clear pixel keeps what is below.
        if (_mm256_testz_si256(sprite, alphaBytes)) continue;
        auto* at = reinterpret_cast<__m256i*>(row + x * 4);
        const __m256i over = _mm256_shuffle_epi8(sprite, swap);
        const __m256i below = _mm256_loadu_si256(at);
        // AVX2 unpacks within each 128-bit half, so the low part holds pixels 0, 1, 4, 5 and the
        // high part 2, 3, 6, 7. The pack at the end also works by halves and puts them back in
        // order.
        const __m256i overHalves[2] = {_mm256_unpacklo_epi8(over, zero), _mm256_unpackhi_epi8(over, zero)};
        const __m256i belowHalves[2] = {_mm256_unpacklo_epi8(below, zero), _mm256_unpackhi_epi8(below, zero)};
        __m256i halves[2];
        for (int half = 0; half < 2; ++half) {
            __m256i alpha = _mm256_shufflelo_epi16(overHalves[half], _MM_SHUFFLE(3, 3, 3, 3));
            alpha = _mm256_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
            const __m256i weight = _mm256_sub_epi16(alpha, _mm256_cmpeq_epi16(alpha, full));
            const __m256i colour = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_mullo_epi16(belowHalves[half], _mm256_sub_epi16(whole, weight)),
                                 _mm256_mullo_epi16(overHalves[half], weight)),
                8);
            const __m256i keep =
                _mm256_sub_epi16(_mm256_sub_epi16(full, alpha), _mm256_cmpeq_epi16(alpha, zero));
            const __m256i pad = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_mullo_epi16(belowHalves[half], keep), _mm256_slli_epi16(alpha, 8)),
                8);
            halves[half] =
                _mm256_or_si256(_mm256_and_si256(padding, pad), _mm256_andnot_si256(padding, colour));
        }
        _mm256_storeu_si256(at, _mm256_packus_epi16(halves[0], halves[1]));
    }
    return x;
}
#endif

template <class PixelStep>
void ForEachRow(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place,
                const SDL_Rect& area, std::span<const int> firstOfRun, PixelStep step) {
    // Nothing is clipped here: the area must lie inside both the target and the placed sprite, or
    // the addresses run out of their pixels.
    for (int y = area.y; y < area.y + area.h; ++y) {
        // With firstOfRun {0, 0, 0, 3}, sprite row 2 is read from row 0, and row 3 from itself.
        const int row = firstOfRun.empty() ? y - place.y : firstOfRun[static_cast<size_t>(y - place.y)];
        step(static_cast<std::uint8_t*>(target.pixels) + y * target.pitch + area.x * 4,
             pixels + row * pitch + (area.x - place.x) * 4, area.w);
    }
}

} // namespace

// The shifts and lane positions used in blending hold for this pair of formats only.
bool CanBlendPiece(Uint32 pieceFormat, const SDL_Surface& target) {
    return pieceFormat == SDL_PIXELFORMAT_ABGR8888 && target.format->format == SDL_PIXELFORMAT_RGB888;
}

void BlendPiece(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place,
                const SDL_Rect& area, std::span<const int> firstOfRun) {
#ifdef DICTATION_WIDE_BLEND
    const bool wide = HasWideBlend();
#endif
    ForEachRow(
        target, pixels, pitch, place, area, firstOfRun,
        [&](std::uint8_t* row, const std::uint8_t* from, int width) {
            int x = 0;
#ifdef DICTATION_WIDE_BLEND
            // For a width of 13 this returns 8, the four-pixel loop goes on to 12 and the last
            // loop does one pixel.
            if (wide) x = BlendEightAtATime(row, from, width);
#endif
#ifdef __SSE2__
            const __m128i zero = _mm_setzero_si128();
            const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            for (; x + 4 <= width; x += 4) {
                const __m128i sprite = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x * 4));
                // Skips only when all four alphas are zero. In a mixed group a clear pixel is
                // written back with the bytes it had.
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sprite, alphaBytes), zero)) == 0xFFFF)
                    continue;
                auto* at = reinterpret_cast<__m128i*>(row + x * 4);
                const __m128i below = _mm_loadu_si128(at);
                const __m128i low =
                    BlendLanes(SwappedLanes(_mm_unpacklo_epi8(sprite, zero)), _mm_unpacklo_epi8(below, zero));
                const __m128i high =
                    BlendLanes(SwappedLanes(_mm_unpackhi_epi8(sprite, zero)), _mm_unpackhi_epi8(below, zero));
                // Each lane is already at most 255, so the saturating pack changes no value.
                _mm_storeu_si128(at, _mm_packus_epi16(low, high));
            }
#endif
            auto* out = reinterpret_cast<std::uint32_t*>(row);
            const auto* in = reinterpret_cast<const std::uint32_t*>(from);
            for (; x < width; ++x) out[x] = Blended(in[x], out[x]);
        });
}

bool CanCopyPiece(Uint32 pieceFormat, const SDL_Surface& target) {
    // The same-format copy moves four bytes per pixel, so equal formats of another depth are
    // refused.
    return CanBlendPiece(pieceFormat, target) ||
           (pieceFormat == target.format->format && target.format->BytesPerPixel == 4);
}

void CopyPiece(SDL_Surface& target, Uint32 pieceFormat, const Uint8* pixels, int pitch, const SDL_Rect& place,
               const SDL_Rect& area, std::span<const int> firstOfRun) {
    if (pieceFormat == target.format->format) {
        ForEachRow(target, pixels, pitch, place, area, firstOfRun,
                   [](std::uint8_t* row, const std::uint8_t* from, int width) {
                       std::memcpy(row, from, static_cast<size_t>(width) * 4);
                   });
        return;
    }
    // Any format unlike the target's is read as ABGR8888 from here on.
    ForEachRow(target, pixels, pitch, place, area, firstOfRun,
               [](std::uint8_t* row, const std::uint8_t* from, int width) {
                   auto* out = reinterpret_cast<std::uint32_t*>(row);
                   const auto* in = reinterpret_cast<const std::uint32_t*>(from);
                   for (int x = 0; x < width; ++x)
                       out[x] = (out[x] & 0xFF000000u) | (InSurfaceOrder(in[x]) & 0x00FFFFFFu);
               });
}

} // namespace engine
