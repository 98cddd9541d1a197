/*
 * Turns an image's settings into draw commands: a plain filled rectangle when it has no sprite,
 * otherwise a sprite, clipped if it is only partly filled. The setters skip values that change
 * nothing, and Draw works out the geometry anew on each call.
 */
#include "engine/ui/image.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The largest rectangle of the sprite's shape inside `rect`; the spare room is shared out by the pivot.
Rect FitAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    // A square sprite in a 200 by 100 rectangle has ratio 1 against 2, so the width becomes 100
    // and a pivot of 0.5 moves x by 50.
    if (rect.width / rect.height > spriteRatio) {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    } else {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

} // namespace

Image::Image(std::string sprite, std::optional<SliceBorder> border) {
    SetSprite(std::move(sprite), border);
}

void Image::SetSprite(std::string name, std::optional<SliceBorder> sliceBorder) {
    if (name == sprite && sliceBorder == border) return;
    sprite = std::move(name);
    border = sliceBorder;
    SetDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // Zero and negative values are refused because Draw divides by this.
    if (value <= 0 || value == pixelsPerUnitMultiplier) return;
    pixelsPerUnitMultiplier = value;
    SetDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == preserveAspect) return;
    preserveAspect = value;
    SetDirty();
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so 1.5 on a full image counts as no change.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == fillAmount) return;
    fillAmount = value;
    SetDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (value == fillMethod) return;
    fillMethod = value;
    SetDirty();
}

void Image::Draw(DrawContext& context) const {
    const RectTransform* transform = &context.transform;
    Rect rect = transform->WorldRect();
    const Color color = ContextColor(context);
    // Returning early for an empty rectangle also keeps FitAspect from dividing by a zero height.
    if (rect.width <= 0 || rect.height <= 0 || color.a <= 0 || fillAmount <= 0) return;
    if (preserveAspect && !sprite.empty() && context.renderer)
        if (auto size = context.renderer->SpriteSize(sprite))
            rect = FitAspect(rect, *size, transform->Pivot());

    // The origin stays put, so the fill grows from the left or from the bottom: 0.25 of a width of
    // 200 fills the first 50.
    Rect filled = rect;
    if (fillMethod == FillMethod::Horizontal)
        filled.width *= fillAmount;
    else
        filled.height *= fillAmount;

    if (sprite.empty()) {
        context.commands.push_back(FillRectCommand{context.canvas.CanvasToWindow(filled), color});
        return;
    }
    const Vector2 scale = transform->WorldScale();
    // The smaller axis scale is used so that borders keep their proportions: canvas scale 2,
    // object scale (1.5, 1) and multiplier 4 give 2 * 1 / 4 = 0.5.
    const float borderScale = context.canvas.ScaleFactor() * std::min(std::abs(scale.x), std::abs(scale.y)) /
                              pixelsPerUnitMultiplier;
    // A partly filled sprite is cut, not squeezed, so its picture stays where it is.
    const bool cut = fillAmount < 1;
    if (cut) context.commands.push_back(PushClipCommand{context.canvas.CanvasToWindow(filled)});
    context.commands.push_back(SpriteCommand{sprite, context.canvas.CanvasToWindow(rect), color,
                                             border.value_or(SliceBorder{}), borderScale});
    // Must match the push above, or the clip would also cut what is drawn later.
    if (cut) context.commands.push_back(PopClipCommand{});
}

} // namespace engine
