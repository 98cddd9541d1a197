/*
 * Scales a panel down on press and back on release with tweens run by the world's manager. Both
 * handlers end in ScaleTo, which tags its tween with the panel's RectTransform; PointerUp uses
 * that tag to find and stop what is running.
 */
#include "engine/ui/button_press_animation.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {
RectTransform* TransformOf(const ObjectRef<GameObject>& object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}
} // namespace

void ButtonPressAnimation::PointerDown() {
    // A control that cannot be used does not give under the finger.
    if (const auto* control = GetComponent<Selectable>(); control && !control->IsInteractable()) return;
    if (isPressed) return;
    isPressed = true;
    ScaleTo(pointerDownScale, pointerDownTime, pointerDownEase);
}

void ButtonPressAnimation::PointerUp() {
    // Cleared before the panel is looked up, so a missing panel cannot leave later presses
    // ignored.
    isPressed = false;
    RectTransform* transform = TransformOf(panel);
    if (!transform) return;
    // Without this, a press tween still running would keep writing the scale against the release
    // tween.
    GetWorld().Tweens().KillAll(*transform, false);
    ScaleTo(pointerUpScale, pointerUpTime, pointerUpEase);
}

void ButtonPressAnimation::ScaleTo(float scale, float seconds, Ease ease) {
    RectTransform* transform = TransformOf(panel);
    if (!transform) return;
    const Vector3 end{scale, scale, scale};
    // The lambdas hold a weak reference, so they can test whether the transform still exists
    // before touching it.
    ObjectRef<RectTransform> target(transform);
    GetWorld()
        .Tweens()
        .To([target] { return target ? target->LocalScale() : Vector3{}; },
            [target](Vector3 value) {
                if (target) target->SetLocalScale(value);
            },
            end, seconds)
        .SetEase(ease)
        .SetTarget(*transform);
}

void ButtonPressAnimation::OnCloned(const CloneMap& map) {
    panel = map.Remap(panel);
}

} // namespace engine
