#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace engine {

// A polyline drawn in the object's rectangle: points in the graphic's own units, origin at the
// rectangle's bottom left, y up; joined by thick segments with round corners.
class UILineRenderer final : public Cloneable<UILineRenderer, Graphic> {
  public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);
    // In the object's units.
    float LineThickness() const { return lineThickness; }
    void SetLineThickness(float value);

    void Draw(DrawContext& context) const override;

  private:
    // The mesh of the last draw, built again only when the line moves, thickens or changes colour on screen:
    // a drawn picture has hundreds of round corners.
    struct Built {
        std::vector<Vector2> pixels;
        float thickness = 0;
        Color color;
        TrianglesCommand mesh;
    };

    std::vector<Vector2> points;
    float lineThickness = 2;
    mutable Built built;
};

} // namespace engine
