// Eight pixels a step, built with -mavx2 and run only where the processor has AVX2.
#if defined(__x86_64__)
#include "engine/paint/divide.h"
#include "engine/paint/row_kernels.h"

#include <cstdint>
#include <utility>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace vector256_tier {
#include "engine/paint/row_kernels.inc"
} // namespace vector256_tier

extern const RowKernels vector256Kernels = vector256_tier::Kernels<8>();

} // namespace engine
#endif
