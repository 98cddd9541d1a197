#include "engine/sdl/blend_fill.h"

#include "engine/sdl/wide_blend.h"

#include <algorithm>
#include <array>
#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// x / 255 cut down, exact for every x up to 255 x 255.
inline unsigned DivideBy255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

bool EightBitChannels(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0 &&
           (format.Amask == 0 || format.Aloss == 0);
}

// The byte of each channel in a pixel as it lies in memory.
int ByteOf(Uint32 mask) {
    for (int byte = 0; byte < 4; ++byte)
        if (mask == (0xFFu << (8 * byte))) return SDL_BYTEORDER == SDL_LIL_ENDIAN ? byte : 3 - byte;
    return -1;
}

#ifdef DICTATION_WIDE_BLEND
// Eight pixels at a time with AVX2, on processors that have it, in the same 16-bit lanes and steps as the
// four-pixel loop: the full-screen dims are most of an overlay's frame. Returns the pixels it blended.
__attribute__((target("avx2"))) int BlendEightAtATime(std::uint8_t* row, int width,
                                                      const std::array<std::uint16_t, 4>& adds,
                                                      const std::array<std::uint8_t, 4>& keeps,
                                                      unsigned rest) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i restLanes = _mm256_set1_epi16(static_cast<short>(rest));
    const __m256i addLanes =
        _mm256_setr_epi16(adds[0], adds[1], adds[2], adds[3], adds[0], adds[1], adds[2], adds[3], adds[0],
                          adds[1], adds[2], adds[3], adds[0], adds[1], adds[2], adds[3]);
    const __m256i keepBytes = _mm256_set1_epi32(static_cast<int>(
        keeps[0] | (keeps[1] << 8) | (keeps[2] << 16) | (static_cast<unsigned>(keeps[3]) << 24)));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + x * 4);
        const __m256i pixels = _mm256_loadu_si256(at);
        // Unpacking and packing both work within each 128-bit half, so the pixels come back in order.
        __m256i halves[2] = {_mm256_unpacklo_epi8(pixels, zero), _mm256_unpackhi_epi8(pixels, zero)};
        for (__m256i& lanes : halves) {
            const __m256i scaled = _mm256_mullo_epi16(lanes, restLanes);
            lanes = _mm256_add_epi16(DivideBy255Lanes(scaled), addLanes);
        }
        _mm256_storeu_si256(at, _mm256_and_si256(_mm256_packus_epi16(halves[0], halves[1]), keepBytes));
    }
    return x;
}
#endif

#ifdef DICTATION_WIDE_BLEND
// Sixteen pixels a step through `table`, what every byte value below keeps of itself: that part of a
// blend depends only on the byte, and two permutes of a 256-entry table cost far less than the arithmetic.
// `addBytes` is what the colour adds to each byte of a pixel; bytes outside `kept` (a padding byte) are
// written as 0. Returns the pixels it blended.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) int BlendByLookup(std::uint8_t* row, int width,
                                                                         const std::uint8_t* table,
                                                                         std::uint32_t addBytes,
                                                                         __mmask64 kept) {
    const __m512i first = _mm512_loadu_si512(table);
    const __m512i second = _mm512_loadu_si512(table + 64);
    const __m512i third = _mm512_loadu_si512(table + 128);
    const __m512i fourth = _mm512_loadu_si512(table + 192);
    const __m512i adds = _mm512_set1_epi32(static_cast<int>(addBytes));
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m512i below = _mm512_loadu_si512(row + x * 4);
        // Each permute takes the low seven bits of a byte to pick one of 128 entries; the top bit says which.
        const __m512i low = _mm512_permutex2var_epi8(first, below, second);
        const __m512i high = _mm512_permutex2var_epi8(third, below, fourth);
        const __m512i keptPart = _mm512_mask_blend_epi8(_mm512_movepi8_mask(below), low, high);
        // A blend never passes 255, so no byte wraps.
        _mm512_storeu_si512(row + x * 4, _mm512_maskz_add_epi8(kept, keptPart, adds));
    }
    return x;
}

// Eight pixels a store: a page's fills are most of the pixels it writes, and four a store leaves the loop
// waiting on its own instructions.
__attribute__((target("avx2"))) void FillRowWide(Uint32* row, int width, Uint32 pixel) {
    const __m256i lanes = _mm256_set1_epi32(static_cast<int>(pixel));
    int x = 0;
    for (; x + 8 <= width; x += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), lanes);
    for (; x < width; ++x) row[x] = pixel;
}
#endif

} // namespace

void FillRow(Uint32* row, int width, Uint32 pixel) {
#ifdef DICTATION_WIDE_BLEND
    if (HasWideBlend()) {
        FillRowWide(row, width, pixel);
        return;
    }
#endif
    std::fill_n(row, width, pixel);
}

void FillOpaque(SDL_Surface& surface, const SDL_Rect& rect, Uint32 pixel) {
    // Each row is a stream of its own, too short for the processor to see coming, and the first stores to
    // memory a frame has not touched yet wait on reading it in: the row a few below is asked for meanwhile.
    constexpr int rowsAhead = 3;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        if (y + rowsAhead < rect.y + rect.h) {
            const char* later =
                static_cast<const char*>(surface.pixels) + (y + rowsAhead) * surface.pitch + rect.x * 4;
            for (int at = 0; at < rect.w * 4; at += 64) __builtin_prefetch(later + at, 1);
        }
        FillRow(reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch) + rect.x,
                rect.w, pixel);
    }
}

ChannelBytes ChannelBytesOf(const SDL_PixelFormat& format) {
    if (!EightBitChannels(format)) return {};
    ChannelBytes bytes{true, ByteOf(format.Rmask), ByteOf(format.Gmask), ByteOf(format.Bmask),
                       format.Amask ? ByteOf(format.Amask) : -1};
    if (bytes.Red < 0 || bytes.Green < 0 || bytes.Blue < 0 || (format.Amask && bytes.Alpha < 0)) return {};
    return bytes;
}

bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color) {
    const ChannelBytes bytes = ChannelBytesOf(*surface.format);
    if (!bytes.Valid) return false;
    const int red = bytes.Red;
    const int green = bytes.Green;
    const int blue = bytes.Blue;
    const int alpha = bytes.Alpha;
    if (rect.w <= 0 || rect.h <= 0) return true;

    // Per byte of a pixel: what the colour adds, and whether the byte is kept (a padding byte is written as
    // 0, as SDL writes it).
    std::array<std::uint16_t, 4> adds{0, 0, 0, 0};
    std::array<std::uint8_t, 4> keeps{0, 0, 0, 0};
    adds[red] = static_cast<std::uint16_t>(color.r * color.a / 255u);
    adds[green] = static_cast<std::uint16_t>(color.g * color.a / 255u);
    adds[blue] = static_cast<std::uint16_t>(color.b * color.a / 255u);
    keeps[red] = keeps[green] = keeps[blue] = 0xFF;
    if (alpha >= 0) {
        adds[alpha] = color.a;
        keeps[alpha] = 0xFF;
    }
    const unsigned rest = 255u - color.a;
    const auto blendBytes = [&](std::uint8_t* pixel) {
        for (int channel = 0; channel < 4; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((adds[channel] + DivideBy255(rest * pixel[channel])) &
                                                       keeps[channel]);
    };
#ifdef __SSE2__
    // Four pixels at a time, in 16-bit lanes: rest x 255 and the rounding terms still fit.
    const __m128i zero = _mm_setzero_si128();
    const __m128i restLanes = _mm_set1_epi16(static_cast<short>(rest));
    const __m128i addLanes =
        _mm_setr_epi16(adds[0], adds[1], adds[2], adds[3], adds[0], adds[1], adds[2], adds[3]);
    const __m128i keepBytes =
        _mm_setr_epi8(keeps[0], keeps[1], keeps[2], keeps[3], keeps[0], keeps[1], keeps[2], keeps[3],
                      keeps[0], keeps[1], keeps[2], keeps[3], keeps[0], keeps[1], keeps[2], keeps[3]);
    const auto blendLanes = [&](__m128i lanes) {
        const __m128i scaled = _mm_mullo_epi16(lanes, restLanes);
        return _mm_add_epi16(DivideBy255Lanes(scaled), addLanes);
    };
#endif
#ifdef DICTATION_WIDE_BLEND
    const bool wide = HasWideBlend();
    // The table costs a few hundred steps to make, more than a short row saves.
    const bool lookup = HasByteLookup() && rect.w >= 16;
    std::array<std::uint8_t, 256> table{};
    std::uint32_t addBytes = 0;
    __mmask64 kept = 0;
    if (lookup) {
        for (unsigned value = 0; value < 256; ++value)
            table[value] = static_cast<std::uint8_t>(DivideBy255(rest * value));
        for (int channel = 0; channel < 4; ++channel) {
            if (keeps[channel] == 0) continue;
            addBytes |= static_cast<std::uint32_t>(adds[channel]) << (8 * channel);
            for (int pixel = 0; pixel < 16; ++pixel) kept |= __mmask64{1} << (pixel * 4 + channel);
        }
    }
#endif
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        std::uint8_t* row = static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + rect.x * 4;
        int x = 0;
#ifdef DICTATION_WIDE_BLEND
        if (lookup) x = BlendByLookup(row, rect.w, table.data(), addBytes, kept);
        if (wide) x += BlendEightAtATime(row + x * 4, rect.w - x, adds, keeps, rest);
#endif
#ifdef __SSE2__
        for (; x + 4 <= rect.w; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + x * 4);
            const __m128i pixels = _mm_loadu_si128(at);
            const __m128i low = blendLanes(_mm_unpacklo_epi8(pixels, zero));
            const __m128i high = blendLanes(_mm_unpackhi_epi8(pixels, zero));
            _mm_storeu_si128(at, _mm_and_si128(_mm_packus_epi16(low, high), keepBytes));
        }
#endif
        for (; x < rect.w; ++x) blendBytes(row + x * 4);
    }
    return true;
}

} // namespace engine
