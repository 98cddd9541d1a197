#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// How many pixels the blend loops take a step: one, or as many as the processor's vectors of 128, 256 or
// 512 bits hold (SSE2, NEON or wasm SIMD; AVX2; AVX-512 with its byte permutes).
enum class PaintTier { Plain, Vector128, Vector256, Vector512 };

// "plain", "sse2" (or "neon", "simd128" for the processor built for), "avx2", "avx512".
std::string_view NameOf(PaintTier tier);
std::optional<PaintTier> TierNamed(std::string_view name);

// The widest tier this build has and the processor runs.
PaintTier FastestTier();
// Every tier up to the fastest, narrowest first.
std::vector<PaintTier> RunnableTiers();

// The tier the loops use: the fastest, no wider than the cap. The cap starts as DICTATION_PAINT_TIER names it
// (read once; an unknown name is reported on the error stream and caps nothing), so a player or a test can
// run the narrower loops on a processor that has wider ones.
PaintTier ActiveTier();
void CapTier(PaintTier widest);

} // namespace engine
