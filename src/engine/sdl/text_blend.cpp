#include "engine/sdl/text_blend.h"

#include "engine/sdl/wide_blend.h"

#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// One byte of the result; the pixel's padding byte counts as a channel of value 255.
inline std::uint8_t Blended(unsigned over, unsigned below, unsigned alpha) {
    if (alpha == 0) return static_cast<std::uint8_t>(below);
    if (alpha == 255) return static_cast<std::uint8_t>(over);
    return static_cast<std::uint8_t>(((over * alpha) >> 8) + ((below * (255 - alpha)) >> 8));
}

#ifdef DICTATION_WIDE_BLEND
// Eight pixels at a time with AVX2, on processors that have it, in the same lanes and steps as the four-pixel
// loop. Returns the pixels it blended.
__attribute__((target("avx2"))) int BlendEightAtATime(std::uint8_t* row, const std::uint8_t* from,
                                                      int width) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x * 4));
        // Most of a run's box is clear, and a clear pixel keeps what is below.
        if (_mm256_testz_si256(source, alphaBytes)) continue;
        auto* at = reinterpret_cast<__m256i*>(row + x * 4);
        // A fifth of the rest is the inside of strokes, opaque: it replaces what is below, padding byte 255.
        if (_mm256_testc_si256(source, alphaBytes)) {
            _mm256_storeu_si256(at, source);
            continue;
        }
        const __m256i below = _mm256_loadu_si256(at);
        const __m256i over = _mm256_or_si256(source, alphaBytes);
        __m256i halves[2] = {_mm256_unpacklo_epi8(source, zero), _mm256_unpackhi_epi8(source, zero)};
        const __m256i overHalves[2] = {_mm256_unpacklo_epi8(over, zero), _mm256_unpackhi_epi8(over, zero)};
        const __m256i belowHalves[2] = {_mm256_unpacklo_epi8(below, zero), _mm256_unpackhi_epi8(below, zero)};
        for (int half = 0; half < 2; ++half) {
            __m256i alpha = _mm256_shufflelo_epi16(halves[half], _MM_SHUFFLE(3, 3, 3, 3));
            alpha = _mm256_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
            const __m256i weight = _mm256_sub_epi16(alpha, _mm256_cmpeq_epi16(alpha, full));
            const __m256i keep =
                _mm256_sub_epi16(_mm256_sub_epi16(full, alpha), _mm256_cmpeq_epi16(alpha, zero));
            halves[half] =
                _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(overHalves[half], weight), 8),
                                 _mm256_srli_epi16(_mm256_mullo_epi16(belowHalves[half], keep), 8));
        }
        _mm256_storeu_si256(at, _mm256_packus_epi16(halves[0], halves[1]));
    }
    return x;
}
#endif

} // namespace

bool CanBlendText(Uint32 textFormat, const SDL_Surface& target) {
    return textFormat == SDL_PIXELFORMAT_ARGB8888 && target.format->format == SDL_PIXELFORMAT_RGB888;
}

void BlendText(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place,
               const SDL_Rect& area) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // The source's alpha byte is blended as a channel of value 255, as SDL blends it into the padding.
    const __m128i alphaAsFull = _mm_set1_epi32(static_cast<int>(0xFF000000u));
#endif
#ifdef DICTATION_WIDE_BLEND
    const bool wide = HasWideBlend();
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint8_t* row = static_cast<std::uint8_t*>(target.pixels) + y * target.pitch + area.x * 4;
        const std::uint8_t* from = pixels + (y - place.y) * pitch + (area.x - place.x) * 4;
        int x = 0;
#ifdef DICTATION_WIDE_BLEND
        if (wide) x = BlendEightAtATime(row, from, area.w);
#endif
#ifdef __SSE2__
        for (; x + 4 <= area.w; x += 4) {
            const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x * 4));
            // Most of a run's box is clear, and a clear pixel keeps what is below.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(source, alphaAsFull), zero)) == 0xFFFF)
                continue;
            auto* at = reinterpret_cast<__m128i*>(row + x * 4);
            const __m128i below = _mm_loadu_si128(at);
            // Alpha is read before the alpha byte is turned into 255.
            const __m128i lowAlpha = _mm_unpacklo_epi8(source, zero);
            const __m128i highAlpha = _mm_unpackhi_epi8(source, zero);
            const __m128i over = _mm_or_si128(source, alphaAsFull);
            const auto blendHalf = [&](__m128i withAlpha, __m128i overHalf, __m128i belowHalf) {
                // Each pixel's alpha in all four of its lanes.
                __m128i alpha = _mm_shufflelo_epi16(withAlpha, _MM_SHUFFLE(3, 3, 3, 3));
                alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
                // An opaque pixel weighs 256 and a clear one keeps 256: both give a byte back as it is.
                const __m128i weight = _mm_sub_epi16(alpha, _mm_cmpeq_epi16(alpha, full));
                const __m128i keep = _mm_sub_epi16(_mm_sub_epi16(full, alpha), _mm_cmpeq_epi16(alpha, zero));
                return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(overHalf, weight), 8),
                                     _mm_srli_epi16(_mm_mullo_epi16(belowHalf, keep), 8));
            };
            const __m128i low =
                blendHalf(lowAlpha, _mm_unpacklo_epi8(over, zero), _mm_unpacklo_epi8(below, zero));
            const __m128i high =
                blendHalf(highAlpha, _mm_unpackhi_epi8(over, zero), _mm_unpackhi_epi8(below, zero));
            _mm_storeu_si128(at, _mm_packus_epi16(low, high));
        }
#endif
        for (; x < area.w; ++x) {
            const std::uint8_t* source = from + x * 4;
            std::uint8_t* pixel = row + x * 4;
            const unsigned alpha = source[3];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = Blended(source[channel], pixel[channel], alpha);
            pixel[3] = Blended(255, pixel[3], alpha);
        }
    }
}

} // namespace engine
