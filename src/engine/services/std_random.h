#pragma once

#include "engine/services/i_random.h"

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

// Draws from a Mersenne twister; a given seed repeats its sequence, no seed takes one from the system.
class StdRandom : public IRandom {
  public:
    explicit StdRandom(std::optional<uint32_t> seed = std::nullopt);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

  private:
    std::mt19937 engine;
};

} // namespace engine
