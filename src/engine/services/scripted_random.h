#pragma once

#include "engine/services/i_random.h"

#include <deque>

namespace engine {

// The dice of tests: each draw returns the next queued value of its kind. A draw with nothing queued, or
// a queued value outside the asked range, is a mistake in the test and throws std::logic_error.
class ScriptedRandom : public IRandom {
  public:
    // Returned by the next Range(int, int) calls, in order.
    void QueueInt(int value) { ints.push_back(value); }
    // Returned by the next Range(float, float) and Value() calls, in order.
    void QueueFloat(float value) { floats.push_back(value); }

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

  private:
    std::deque<int> ints;
    std::deque<float> floats;
};

} // namespace engine
