/*
 * Holds the colours and material of a UI element and raises its version only when a setter really
 * changes something, so repeated identical calls cause no rebuild.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::SetColor(Color value) {
    if (value == color) return;
    color = value;
    SetDirty();
}

void Graphic::SetTint(Color value) {
    if (value == tint) return;
    tint = value;
    SetDirty();
}

// Compares pointers: a colour changed inside the same material does not raise the version here,
// though DrawnColor reads it afresh.
void Graphic::SetMaterial(std::shared_ptr<Material> value) {
    if (value == material) return;
    material = std::move(value);
    SetDirty();
}

Color Graphic::DrawnColor() const {
    const Color tinted = color * tint;
    return material ? tinted * material->GetColor() : tinted;
}

Color Graphic::ContextColor(const DrawContext& context) const {
    Color drawn = DrawnColor();
    // Only alpha fades: 0.8 in a context of 0.5 gives 0.4.
    drawn.a *= context.alpha;
    return drawn;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    const RectTransform* transform = GetRectTransform();
    return transform ? transform->GetCanvas() : nullptr;
}

Rect Graphic::WorldRect() const {
    const RectTransform* transform = GetRectTransform();
    return transform ? transform->WorldRect() : Rect{};
}

} // namespace engine
