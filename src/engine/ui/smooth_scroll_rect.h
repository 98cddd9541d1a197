#pragma once

#include "engine/ui/event_system_handlers.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

// The scroll view with smoothed wheel and trackpad scrolling: each wheel step glides the content to
// its new place instead of jumping there. A wheel step clamps the content to the edges; a press makes it
// elastic again so that dragging feels as in the plain scroll view.
class SmoothScrollRect final : public Cloneable<SmoothScrollRect, ScrollRect>, public IPointerDownHandler {
  public:
    bool SmoothScrolling = true;
    // Seconds one glide takes, on the real clock.
    float SmoothScrollTime = 0.08f;

    // Quick steps add up: each one completes the glide before it, so the content ends where the plain
    // steps would have put it, while the visible position glides on from where it was.
    void OnScroll(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
};

} // namespace engine
