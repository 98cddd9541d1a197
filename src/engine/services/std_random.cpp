#include "engine/services/std_random.h"

#include <cmath>

namespace engine {

StdRandom::StdRandom(std::optional<uint32_t> seed) : engine(seed ? *seed : std::random_device{}()) {}

int StdRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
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
