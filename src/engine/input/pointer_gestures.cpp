/*
 * Plays taps and drags into an Input, calling wait between the steps so that frames can run and
 * see each one.
 */
#include "engine/input/pointer_gestures.h"

namespace engine {

namespace {

constexpr int dragSteps = 12;

} // namespace

void TapPointer(Input& input, Vector2 at, const WaitFrames& wait) {
    input.MovePointer(at);
    wait(1);
    input.PressPointer(at);
    wait(2);
    input.ReleasePointer(at);
    wait(SettleFrames);
}

void DragPointer(Input& input, Vector2 from, Vector2 by, const WaitFrames& wait) {
    input.PressPointer(from);
    wait(1);
    for (int step = 1; step <= dragSteps; ++step) {
        // A drag by 120 pixels moves 10 a step, and step 12 lands on from + by.
        input.MovePointer(from + by * (static_cast<float>(step) / dragSteps));
        wait(1);
    }
    input.ReleasePointer(from + by);
    wait(SettleFrames);
}

} // namespace engine
