/*
 * Tints a graphic to show whether a control is normal, highlighted, pressed or disabled. Pointer
 * events set two flags, CurrentState ranks them below interactability, and RefreshTint applies the
 * matching colour. Update repeats this so that a change made elsewhere, such as in a CanvasGroup
 * above, shows without a notification. The graphic coloured last is remembered in tinted, so its
 * tint can be cleared when the target changes or the control is disabled.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

// Copies the settings but not the pointer flags or the tinted graphic, so a copy does not inherit
// a press or hover.
Selectable::Selectable(const Selectable& other)
    : Component(other), IPointerDownHandler(other), IPointerUpHandler(other), IPointerEnterHandler(other),
      IPointerExitHandler(other), interactable(other.interactable), navigable(other.navigable),
      targetGraphic(other.targetGraphic), colors(other.colors) {}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // Otherwise a press begun before the control was switched off could show again once it is
    // switched back on.
    if (!value) pointerDown = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Every control asks each frame, and the walk casts every component above it.
    if (CanvasGroup::Alive() == 0) return true;
    // Starts at the control's own object and climbs to the root; one enabled group that is not
    // interactable is enough to block it.
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group && group->Enabled() && !group->IsDestroyed() && !group->Interactable())
                return false;
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* set = targetGraphic.Get()) return set;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = tinted.Get(); old && old != graphic) old->SetTint({});
    tinted = nullptr;
    targetGraphic = graphic;
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    RefreshTint();
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Both flags are needed: sliding off a held control shows Normal, and sliding back shows
    // Pressed again.
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.Button != PointerButton::Left || !IsInteractable()) return;
    pointerDown = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Interactability is not checked here, so a release still ends the press when the control was
    // blocked in the meantime.
    if (data.Button != PointerButton::Left) return;
    pointerDown = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    RefreshTint();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    pointerDown = false;
    pointerInside = false;
    // A disabled control shows its graphic's own colour.
    if (Graphic* graphic = tinted.Get()) graphic->SetTint({});
    tinted = nullptr;
}

void Selectable::Update() {
    RefreshTint();
}

void Selectable::OnCloned(const CloneMap& map) {
    targetGraphic = map.Remap(targetGraphic);
    tinted = map.Remap(tinted);
}

void Selectable::RefreshTint() {
    // Keeps setters and pointer events from colouring the graphic again after OnDisable has
    // cleared it.
    if (!IsActiveAndEnabled()) return;
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    // The target can also change without SetTargetGraphic, when the fallback lookup finds another
    // graphic, so the old one is cleared here too.
    if (Graphic* old = tinted.Get(); old && old != graphic) old->SetTint({});
    Color tint = colors.NormalColor;
    switch (CurrentState()) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors.HighlightedColor;
        break;
    case SelectionState::Pressed:
        tint = colors.PressedColor;
        break;
    case SelectionState::Disabled:
        tint = colors.DisabledColor;
        break;
    }
    tinted = graphic;
    graphic->SetTint(tint);
}

} // namespace engine
