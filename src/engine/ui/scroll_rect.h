#pragma once

#include "engine/base/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/event_listeners.h"
#include "engine/ui/event_system_handlers.h"

namespace engine {

class RectTransform;

enum class MovementType {
    // The content can be moved anywhere.
    Unrestricted,
    // The content can be pulled past its edges and springs back when let go.
    Elastic,
    // The content never leaves the viewport's edges.
    Clamped,
};

// A scroll view: content larger than its viewport (normally a child holding a RectMask) that the player
// drags, flings and scrolls with the wheel. The content sits directly in the viewport; the scroll view's
// own rectangle is the viewport when none is set.
class ScrollRect : public Cloneable<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    // Told the normalised position whenever the content moves.
    EventListeners<Vector2> OnValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* value);

    bool Horizontal = false;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    // Seconds the content takes to spring back inside (about), when elastic.
    float Elasticity = 0.1f;
    // A let-go drag keeps moving, slowing down by DecelerationRate each second.
    bool Inertia = true;
    float DecelerationRate = 0.135f;
    // A wheel notch scrolls three lines of body text (20-unit type, lines 24 units apart), as desktop
    // toolkits scroll: enough to read on, little enough to keep one's place.
    static constexpr float WheelLines = 3;
    static constexpr float LineUnits = 24;
    static constexpr float WheelStep = WheelLines * LineUnits;
    // Content units moved per wheel step.
    float ScrollSensitivity = WheelStep;

    // In content units per second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    // 0 when the content's left or bottom edge is at the viewport's, 1 at the right or top edge.
    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    // Moves the content the least that brings `target` (a rectangle within it) wholly into view, with
    // `margin` world units to spare; a target longer than the view shows its top or left edge. A glide under
    // way ends first. The content keeps within its edges unless it moves unrestricted.
    void ScrollIntoView(const RectTransform& target, float margin = 0);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // Moves the content by the wheel steps times the sensitivity.
    void OnScroll(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    // Springs the content back, or lets it glide on, on the real clock.
    void Update() override;
    void OnCloned(const CloneMap& map) override;

  private:
    // The viewport's rectangle and the content's, in the viewport's own units. Content smaller than the
    // viewport counts as the viewport's size, grown around its pivot, so it stays where it is put.
    struct Bounds {
        Rect view;
        Rect content;
    };
    Bounds ComputeBounds() const;
    // How far the content must move to be back inside after moving it by `delta`.
    Vector2 OffsetToInside(const Bounds& bounds, Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);

    ObjectRef<RectTransform> content;
    ObjectRef<RectTransform> viewport;
    Vector2 velocity;
    bool dragging = false;
    Vector2 dragStartPointer;
    Vector2 dragStartContent;
    Vector2 previousPosition;
};

} // namespace engine
