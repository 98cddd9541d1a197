/*
 * Sums wheel deltas and raises one page event per whole step, keeping the remainder: 0.6 twice
 * raises once and leaves 0.2.
 */
#include "engine/ui/wheel_pager.h"

namespace engine {

void WheelPager::OnScroll(PointerEventData& data) {
    steps += data.ScrollDelta.y;
    for (; steps >= 1; steps -= 1) OnPage.Invoke(false);
    for (; steps <= -1; steps += 1) OnPage.Invoke(true);
}

} // namespace engine
