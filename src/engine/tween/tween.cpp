/*
 * Turns time into a written value: a frame step goes through Seek, which applies the eased value
 * or the exact end.
 */
#include "engine/tween/tween.h"

namespace engine {

void Tween::Begin() {
    elapsed = 0;
    channel->ReadStart();
}

bool Tween::Seek(double time) {
    elapsed = std::max(time, 0.0);
    // A zero duration ends here, before the division below.
    if (elapsed + EndTolerance >= duration) {
        channel->ApplyEnd();
        return true;
    }
    channel->Apply(Evaluate(ease, static_cast<float>(elapsed / duration)));
    return false;
}

bool Tween::Advance(double seconds) {
    return Seek(elapsed + seconds);
}

void Tween::Finish() {
    channel->ApplyEnd();
}

} // namespace engine
