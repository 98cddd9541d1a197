#include "engine/services/std_random.h"

#include <cmath>
#include <cstdint>

namespace engine {

StdRandom::StdRandom(std::optional<uint32_t> seed) : engine(seed ? *seed : std::random_device{}()) {}

// Mapped here rather than by std::uniform_int_distribution, whose mapping differs from one standard library
// to the next: a seed deals the same on the desktop and in a browser. Draws past the last whole multiple of
// the span are drawn again, so every value is as likely.
int StdRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    constexpr uint64_t draws = uint64_t{1} << 32;
    const uint64_t limit = draws - draws % span;
    uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

// std::lerp is exact at both ends and stays between them, so max itself can come up.
float StdRandom::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

// Divided by the largest draw rather than the draw count, so 1 is reachable as well as 0.
float StdRandom::Value() {
    return static_cast<float>(static_cast<double>(engine() - std::mt19937::min()) /
                              static_cast<double>(std::mt19937::max() - std::mt19937::min()));
}

} // namespace engine
