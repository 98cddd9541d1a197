/*
 * Paces a loop by moving a stored due time on one period per call.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

double FramePacer::SecondsToWait(double now, int framesPerSecond) {
    const double period = 1.0 / std::max(framesPerSecond, 1);
    // A negative due time means no beat has started yet.
    nextFrameDue = nextFrameDue < 0 ? now + period : nextFrameDue + period;
    if (now - nextFrameDue > period) nextFrameDue = now + period;
    return std::max(nextFrameDue - now, 0.0);
}

} // namespace engine
