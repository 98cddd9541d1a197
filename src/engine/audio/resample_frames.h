#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Interleaved 16-bit samples played `pitch` times as fast: about frames / pitch frames, each read between
// its two nearest source frames by linear interpolation. The first frame is kept as it is.
std::vector<std::int16_t> ResampleFrames(std::span<const std::int16_t> samples, int channels, double pitch);

} // namespace engine
