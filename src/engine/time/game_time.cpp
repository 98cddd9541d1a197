/*
 * Advances real time by the full frame, but unscaled and scaled time by a capped one.
 */
#include "engine/time/game_time.h"

#include <algorithm>

namespace engine {

void GameTime::BeginFrame(double realDelta, double longestDelta) {
    realDelta = std::max(0.0, realDelta);
    realtime += realDelta;
    // By default a 2 s stall counts as 1/3 s here.
    const double frameDelta = std::min(realDelta, std::max(longestDelta, MaximumDeltaTime));
    unscaledDeltaTime = static_cast<float>(frameDelta);
    unscaledTime += frameDelta;
    const double scaled = frameDelta * std::max(0.0f, TimeScale);
    deltaTime = static_cast<float>(scaled);
    time += scaled;
    ++frameCount;
}

} // namespace engine
