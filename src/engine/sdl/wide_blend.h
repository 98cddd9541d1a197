#pragma once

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

// AVX-512 with its byte permutes: a 256-entry byte table looked up sixteen pixels a step.
inline bool HasByteLookup() {
    static const bool has = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return has;
}

} // namespace engine
#endif
