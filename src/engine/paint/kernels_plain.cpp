// One pixel a step: the loops every processor runs, and the picture the wider tiers must match.
#include "engine/paint/divide.h"
#include "engine/paint/row_kernels.h"

#include <cstdint>
#include <utility>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace plain_tier {
#include "engine/paint/row_kernels.inc"
} // namespace plain_tier

extern const RowKernels plainKernels = plain_tier::Kernels<1>();

} // namespace engine
