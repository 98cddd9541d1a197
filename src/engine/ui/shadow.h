#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_parts.h"

#include <span>
#include <vector>

namespace engine {

class Canvas;

// A drop shadow under the graphics of its object: their shape again, shifted and in the shadow's colour,
// drawn behind them.
class Shadow final : public Cloneable<Shadow> {
  public:
    // Canvas units, x right and y up, scaled with the object: (1, -1) falls to the lower right.
    Vector2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vector2 value) { effectDistance = value; }
    Color EffectColor() const { return effectColor; }
    void SetEffectColor(Color value) { effectColor = value; }
    // When true the shadow fades with the graphic: its alpha times the graphic's alpha.
    bool UseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha = value; }

    // Called after a material or colour change: the object's graphics rebuild their geometry, and so
    // does the shadow made from it.
    void Rebuild();
    void SetDirty() { Rebuild(); }

    // Appends to `out` the shadow of the commands the object's graphics drew (window pixels).
    void AppendShadow(std::span<const DrawCommand> drawn, const Canvas& canvas, Vector2 worldScale,
                      std::vector<DrawCommand>& out) const;

  private:
    Vector2 effectDistance{1, -1};
    Color effectColor{0, 0, 0, 0.5f};
    bool useGraphicAlpha = true;
    UiPartToken partToken;
};

} // namespace engine
