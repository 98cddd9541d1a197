#include "engine/net/retry_delay.h"

#include <algorithm>

namespace engine {

std::chrono::milliseconds RetryDelay(const RetryPolicy& policy, int failures, double unitRandom) {
    const double longest = static_cast<double>(policy.LongestDelay.count());
    double delay = static_cast<double>(policy.FirstDelay.count());
    // Doubling stops at the cap, so no failure count can overflow.
    for (int failure = 1; failure < failures && delay < longest; ++failure) delay *= 2;
    delay = std::min(delay, longest);
    const double spread = std::clamp(unitRandom, 0.0, 1.0);
    return std::chrono::milliseconds(static_cast<long long>(delay / 2 + delay / 2 * spread));
}

} // namespace engine
