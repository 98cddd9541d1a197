#pragma once

#ifdef __SSE2__
#include <emmintrin.h>

namespace engine {

// x / 255 cut down in each 16-bit lane, exact for every x up to 255 x 255: the step every blend loop shares.
inline __m128i DivideBy255Lanes(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

} // namespace engine
#endif

// The loops that take eight or sixteen pixels a step are built for x86-64 and run only where the processor
// has AVX2 (or AVX-512 with byte permutes); elsewhere (the web build included) the four-pixel and plain loops
// do the work.
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DICTATION_WIDE_BLEND 1

namespace engine {

inline bool HasWideBlend() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The same, sixteen lanes at a time.
__attribute__((target("avx2"))) inline __m256i DivideBy255Lanes(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// AVX-512 with its byte permutes: a 256-entry byte table looked up sixteen pixels a step.
inline bool HasByteLookup() {
    static const bool has = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return has;
}

} // namespace engine
#endif
