/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel, direct calls and
 * leftover speed. Most paths measure both rectangles with ComputeBounds, ask OffsetToInside for
 * the correction the movement type calls for, and finish in SetContentPosition, which moves the
 * content and tells the listeners. Drag handlers place the content straight from the pointer,
 * while Update derives a velocity from that motion. Once the drag ends, Update spends the velocity
 * on gliding or springing back.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Axis 0 is x and 1 is y; the reference lets the per-axis loops write through it.
float& Along(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}
float Along(const Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

// How far content pulled `overStretch` past its edge shows: less and less the further it is pulled,
// never more than the viewport's length.
float RubberDelta(float overStretch, float viewLength) {
    // Avoids dividing by zero for a viewport with no length. Otherwise, in a view 200 long, a pull
    // of 100 shows as about 43.
    if (viewLength <= 0) return 0;
    const float pulled = (1 - 1 / (std::abs(overStretch) * 0.55f / viewLength + 1)) * viewLength;
    return overStretch < 0 ? -pulled : pulled;
}

// A critically damped spring from `current` towards `target`, reaching it in about `smoothTime` seconds.
float Spring(float current, float target, float& speed, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * deltaTime;
    // The speed is handed back to the caller and must be passed in again next frame for the motion
    // to stay smooth.
    speed = (speed - omega * pull) * decay;
    float next = target + (change + pull) * decay;
    // Never past the target.
    if ((target - current > 0) == (next > target)) {
        next = target;
        speed = 0;
    }
    return next;
}

} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* set = viewport.Get()) return set;
    return GetComponent<RectTransform>();
}

// Restarting previousPosition here keeps the jump between two contents from being read as drag
// speed.
void ScrollRect::SetContent(RectTransform* value) {
    content = value;
    if (value) previousPosition = value->AnchoredPosition();
}

void ScrollRect::SetViewport(RectTransform* value) {
    viewport = value;
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    const RectTransform* view = Viewport();
    const RectTransform* moving = content.Get();
    if (!view || !moving) return {};
    Bounds bounds;
    bounds.view = view->GetRect();
    const Rect world = moving->WorldRect();
    const Vector2 scale = view->WorldScale();
    // A viewport scaled to zero has no usable units, so the content rectangle is left at its
    // default instead of being divided by zero.
    if (scale.x == 0 || scale.y == 0) return bounds;
    const Vector2 origin = view->WorldPosition();
    const Vector2 min = world.Min() - origin;
    Vector2 size = world.Size();
    Vector2 center{min.x / scale.x + size.x / scale.x / 2, min.y / scale.y + size.y / scale.y / 2};
    size = {size.x / scale.x, size.y / scale.y};
    const Vector2 pivot = moving->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Along(bounds.view.Size(), axis) - Along(size, axis);
        if (excess > 0) {
            // Shifting the centre keeps the pivot's edge in place: content 100 high with pivot y 1
            // in a view of 300 has its centre lowered by 100, so its top stays put.
            Along(center, axis) -= excess * (Along(pivot, axis) - 0.5f);
            Along(size, axis) = Along(bounds.view.Size(), axis);
        }
    }
    bounds.content = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    return bounds;
}

// The result is added to the position. With the view's top at 300 and the content's top at 250, y
// comes out as 50, closing the gap. Gaps within 0.001 are ignored, so rounding cannot keep the
// spring awake.
Vector2 ScrollRect::OffsetToInside(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (Movement == MovementType::Unrestricted) return offset;
    const Vector2 min = bounds.content.Min() + delta;
    const Vector2 max = bounds.content.Max() + delta;
    if (Horizontal) {
        // The left edge wins over the right one when the content is pulled both ways.
        const float fromLeft = bounds.view.Min().x - min.x;
        const float fromRight = bounds.view.Max().x - max.x;
        if (fromLeft < -0.001f)
            offset.x = fromLeft;
        else if (fromRight > 0.001f)
            offset.x = fromRight;
    }
    if (Vertical) {
        // And the top edge over the bottom one, so a list starts at its first entry.
        const float fromTop = bounds.view.Max().y - max.y;
        const float fromBottom = bounds.view.Min().y - min.y;
        if (fromTop > 0.001f)
            offset.y = fromTop;
        else if (fromBottom < -0.001f)
            offset.y = fromBottom;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* moving = content.Get();
    if (!moving) return;
    const Vector2 current = moving->AnchoredPosition();
    if (!Horizontal) position.x = current.x;
    if (!Vertical) position.y = current.y;
    // An unchanged position returns early, so listeners hear only of real moves.
    if (position == current) return;
    moving->SetAnchoredPosition(position);
    OnValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::NormalizedAlong(int axis) const {
    const Bounds bounds = ComputeBounds();
    const float hidden = Along(bounds.content.Size(), axis) - Along(bounds.view.Size(), axis);
    const float beyond = Along(bounds.view.Min(), axis) - Along(bounds.content.Min(), axis);
    // ComputeBounds grows small content to the view's size, so nothing is hidden here and the
    // division below must be avoided.
    if (hidden <= 0) return beyond > 0 ? 1.0f : 0.0f;
    // Content 1000 long in a view of 300 hides 700; with 350 of it below the view's low edge the
    // result is 0.5.
    return beyond / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    RectTransform* moving = content.Get();
    if (!moving) return;
    const Bounds bounds = ComputeBounds();
    const float hidden = Along(bounds.content.Size(), axis) - Along(bounds.view.Size(), axis);
    const float wantedMin = Along(bounds.view.Min(), axis) - value * hidden;
    Vector2 position = moving->AnchoredPosition();
    const float moved = wantedMin - Along(bounds.content.Min(), axis);
    // A move of a hundredth of a unit or less is dropped, and the current velocity then survives.
    if (std::abs(moved) <= 0.01f) return;
    Along(position, axis) += moved;
    Along(velocity, axis) = 0;
    SetContentPosition(position);
}

// The axes are set one after the other, each measuring afresh, so listeners may be told twice.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

void ScrollRect::ScrollIntoView(const RectTransform& target, float margin) {
    RectTransform* moving = content.Get();
    const RectTransform* view = Viewport();
    if (!moving || !view) return;
    // Running tweens must end before measuring, or the shift would be worked out from a position
    // that is about to change.
    GetWorld().Tweens().KillAll(*this, true);
    const Vector2 scale = view->WorldScale();
    if (scale.x == 0 || scale.y == 0) return;
    const Rect shown = view->WorldRect();
    const Rect wanted = target.WorldRect();
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? Horizontal : Vertical)) continue;
        const float low = Along(wanted.Min(), axis) - margin;
        const float high = Along(wanted.Max(), axis) + margin;
        const float viewLow = Along(shown.Min(), axis);
        const float viewHigh = Along(shown.Max(), axis);
        float& by = Along(shift, axis);
        // World y grows upwards: the top edge is the high one.
        if (high - low > viewHigh - viewLow)
            by = axis == 0 ? viewLow - low : viewHigh - high;
        else if (low < viewLow)
            by = viewLow - low;
        else if (high > viewHigh)
            by = viewHigh - high;
    }
    if (shift == Vector2{}) return;
    const Vector2 current = moving->AnchoredPosition();
    // The shift was measured in world units, margin included, and the anchored position is in the
    // viewport's, hence the division by scale.
    Vector2 position = current + Vector2{shift.x / scale.x, shift.y / scale.y};
    if (Movement != MovementType::Unrestricted)
        position += OffsetToInside(ComputeBounds(), position - current);
    // Without this, Update would carry the content away again with speed left from a fling.
    StopMovement();
    SetContentPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.Button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    const RectTransform* view = Viewport();
    const auto local = view ? view->WindowToLocal(data.Position) : std::nullopt;
    if (!local) return;
    // Both starting points are kept so OnDrag can work from the whole pointer travel, which leaves
    // no error to build up over many events.
    dragStartPointer = *local;
    dragStartContent = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || data.Button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    const auto local = Viewport()->WindowToLocal(data.Position);
    if (!local) return;
    Vector2 position = dragStartContent + (*local - dragStartPointer);
    const Bounds bounds = ComputeBounds();
    const Vector2 offset = OffsetToInside(bounds, position - content->AnchoredPosition());
    // This puts the content fully inside; elastic movement then gives back part of the pull. In a
    // view 200 long, dragging 50 past the edge shows about 24.
    position += offset;
    if (Movement == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0)
                Along(position, axis) -= RubberDelta(Along(offset, axis), Along(bounds.view.Size(), axis));
    SetContentPosition(position);
}

// The velocity is left alone, as Update needs it for the glide.
void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.Button != PointerButton::Left) return;
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    // A wheel step up brings the content down, towards its top.
    Vector2 delta{data.ScrollDelta.x, -data.ScrollDelta.y};
    if (Vertical && !Horizontal) {
        // A view that scrolls one way takes whichever wheel axis moved more, so a sideways wheel
        // still works a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (Horizontal && !Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    const Vector2 current = content->AnchoredPosition();
    Vector2 position = current + delta * ScrollSensitivity;
    // Only clamped content is held here; elastic content may overshoot and is brought back by
    // Update.
    if (Movement == MovementType::Clamped) position += OffsetToInside(ComputeBounds(), position - current);
    SetContentPosition(position);
}

void ScrollRect::OnEnable() {
    // Movement made while disabled must not count as drag speed.
    if (content) previousPosition = content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollRect::Update() {
    RectTransform* moving = content.Get();
    if (!moving) return;
    const float deltaTime = GetWorld().Time().UnscaledDeltaTime();
    // The drag velocity below divides by this time.
    if (deltaTime <= 0) return;
    const Bounds bounds = ComputeBounds();
    const Vector2 offset = OffsetToInside(bounds, {});
    const Vector2 current = moving->AnchoredPosition();
    if (!dragging && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Along(velocity, axis);
            if (Movement == MovementType::Elastic && Along(offset, axis) != 0) {
                Along(position, axis) =
                    Spring(Along(current, axis), Along(current, axis) + Along(offset, axis), speed,
                           Elasticity, deltaTime);
                // Speeds under one unit per second count as rest, which lets the motion end.
                if (std::abs(speed) < 1) speed = 0;
            } else if (Inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of frame
                // rate: at 0.135, a speed of 1000 is 135 after one second, however many frames
                // that took.
                speed *= std::pow(DecelerationRate, deltaTime);
                if (std::abs(speed) < 1) speed = 0;
                Along(position, axis) += speed * deltaTime;
            } else {
                speed = 0;
            }
        }
        if (Movement == MovementType::Clamped) position += OffsetToInside(bounds, position - current);
        SetContentPosition(position);
    }
    if (dragging && Inertia) {
        const Vector2 dragVelocity = (moving->AnchoredPosition() - previousPosition) / deltaTime;
        // Blending evens out jerky pointer input; a frame of 0.1 seconds or longer replaces the
        // old velocity entirely.
        velocity = Vector2::Lerp(velocity, dragVelocity, std::min(1.0f, deltaTime * 10));
    }
    // Stored last, so the next frame's difference covers the drag events that arrive in between.
    previousPosition = moving->AnchoredPosition();
}

void ScrollRect::OnCloned(const CloneMap& map) {
    OnValueChanged.OnCloned(map);
    // The references are looked up in the clone map and stored back, using the same map the
    // listeners receive.
    content = map.Remap(content);
    viewport = map.Remap(viewport);
}

} // namespace engine
