// Four pixels a step, in the vectors every processor built for has: SSE2 on x86-64, NEON on arm64, wasm SIMD
// in a page built with -msimd128.
#include "engine/paint/divide.h"
#include "engine/paint/row_kernels.h"

#include <cstdint>
#include <utility>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace vector128_tier {
#include "engine/paint/row_kernels.inc"
} // namespace vector128_tier

extern const RowKernels vector128Kernels = vector128_tier::Kernels<4>();

} // namespace engine
