#pragma once

#include <chrono>

namespace engine {

// How long an undelivered post waits before its next try.
struct RetryPolicy {
    std::chrono::milliseconds FirstDelay{std::chrono::seconds(5)};
    std::chrono::milliseconds LongestDelay{std::chrono::minutes(30)};
};

// The wait after `failures` failed tries (1 or more): the first delay, doubled with each further failure up
// to the longest delay, then spread between half and all of itself by `unitRandom` (0..1), so games that
// lost the network together do not all come back at the same moment.
std::chrono::milliseconds RetryDelay(const RetryPolicy& policy, int failures, double unitRandom);

} // namespace engine
