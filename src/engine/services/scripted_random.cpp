/*
 * Answers random draws from two queues, one of ints and one of floats, through a shared helper
 * that checks each value against the range asked for.
 */
#include "engine/services/scripted_random.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

namespace {

// The value is removed only after it passes, so a refused one stays at the front and a repeated
// draw throws again. For Range(1, 4) a queued 4 is refused because highIncluded is false, while
// float draws accept their upper end.
template <class T>
T Next(std::deque<T>& queue, T low, T high, bool highIncluded) {
    if (queue.empty())
        throw std::logic_error(
            fmt::format("ScriptedRandom: no value queued for a draw in {}..{}", low, high));
    const T value = queue.front();
    if (value < low || value > high || (!highIncluded && value == high))
        throw std::logic_error(
            fmt::format("ScriptedRandom: queued {} lies outside {}..{}", value, low, high));
    queue.pop_front();
    return value;
}

} // namespace

// An empty range answers without a draw, as StdRandom does, so the script does not shift.
int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return Next(ints, minInclusive, maxExclusive, false);
}

float ScriptedRandom::Range(float min, float max) {
    return Next(floats, std::min(min, max), std::max(min, max), true);
}

float ScriptedRandom::Value() {
    return Next(floats, 0.0f, 1.0f, true);
}

} // namespace engine
