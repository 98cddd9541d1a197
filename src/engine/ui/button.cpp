/*
 * Runs the click listeners on a left click while the button is interactable, and remaps them when
 * cloned.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.Button != PointerButton::Left || !IsInteractable()) return;
    OnClick.Invoke();
}

void Button::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    OnClick.OnCloned(map);
}

} // namespace engine
