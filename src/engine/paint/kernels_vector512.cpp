// Sixteen pixels a step, built with -mavx512f -mavx512bw -mavx512vbmi and run only where the processor has
// all three.
#if defined(__x86_64__)
#include "engine/paint/divide.h"
#include "engine/paint/row_kernels.h"

#include <cstdint>
#include <utility>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace vector512_tier {
#include "engine/paint/row_kernels.inc"
} // namespace vector512_tier

extern const RowKernels vector512Kernels = vector512_tier::Kernels<16>();

} // namespace engine
#endif
