#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/material.h"
#include "engine/ui/ui_parts.h"

#include <memory>

namespace engine {

class Canvas;
class RectTransform;

// Base of everything the UI draws. The object's RectTransform gives the rectangle; the drawn colour is
// the graphic's own colour times the tint of the control it belongs to times its material's "_Color".
class Graphic : public Component {
  public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    // A control's state colour, kept apart from the colour game code sets and reads back.
    Color GetTint() const { return tint; }
    void SetTint(Color value);
    // The colour on screen before canvas groups fade it: colour x tint x material "_Color".
    Color DrawnColor() const;

    // Whether the pointer can hit this graphic; a hit area may be fully transparent.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // Null when the object was given no RectTransform; such a graphic draws nothing and is never hit.
    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;
    // The rectangle on the canvas (canvas units, y up).
    Rect WorldRect() const;

    // Appends this graphic's drawing, in window pixels, to the context's commands.
    virtual void Draw(DrawContext& context) const = 0;

    // Counts changes of what this graphic draws, so cached geometry (text lines) is rebuilt.
    unsigned long Version() const { return version; }
    void SetDirty() { ++version; }

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    // The drawn colour faded by the context's canvas groups.
    Color ContextColor(const DrawContext& context) const;

  private:
    Color color;
    Color tint;
    std::shared_ptr<Material> material;
    bool raycastTarget = true;
    unsigned long version = 0;
    UiPartToken partToken;
};

} // namespace engine
