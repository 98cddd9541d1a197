/*
 * Glides the content to where a plain scroll step would put it: the base class makes the jump, the
 * result is read as the goal, and a tween runs there from the old position.
 */
#include "engine/ui/smooth_scroll_rect.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace engine {

void SmoothScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    if (!SmoothScrolling) {
        ScrollRect::OnScroll(data);
        return;
    }
    Movement = MovementType::Clamped;
    // Read before KillAll finishes the running glide. At 0.9 on the way to 0.8, a further step of
    // -0.2 then glides from 0.9 to 0.6.
    const Vector2 from = NormalizedPosition();
    TweenManager& tweens = GetWorld().Tweens();
    tweens.KillAll(*this, true);
    ScrollRect::OnScroll(data);
    const Vector2 to = NormalizedPosition();
    SetNormalizedPosition(from);
    ObjectRef<SmoothScrollRect> self(this);
    tweens
        .To([self] { return self ? self->NormalizedPosition() : Vector2{}; },
            [self](Vector2 value) {
                if (self) self->SetNormalizedPosition(value);
            },
            to, SmoothScrollTime)
        .SetRealTime()
        .SetTarget(*this);
}

void SmoothScrollRect::OnPointerDown(PointerEventData&) {
    Movement = MovementType::Elastic;
}

} // namespace engine
