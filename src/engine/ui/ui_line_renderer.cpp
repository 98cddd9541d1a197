/*
 * Turns a list of points into a thick line mesh in window pixels, reusing the last mesh while
 * pixels, thickness and colour stay the same.
 */
#include "engine/ui/ui_line_renderer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/polyline_mesh.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine {

void UILineRenderer::SetPoints(std::vector<Vector2> value) {
    if (value == points) return;
    points = std::move(value);
    SetDirty();
}

void UILineRenderer::SetLineThickness(float value) {
    // A negative thickness is ignored and the old one stays; 0 is accepted.
    if (value == lineThickness || value < 0) return;
    lineThickness = value;
    SetDirty();
}

void UILineRenderer::Draw(DrawContext& context) const {
    const RectTransform* transform = &context.transform;
    const Color color = ContextColor(context);
    if (points.size() < 2 || color.a <= 0) return;
    const Vector2 corner = transform->GetRect().Min();
    const Vector2 origin = transform->WorldPosition();
    const Vector2 scale = transform->WorldScale();
    std::vector<Vector2> pixels;
    pixels.reserve(points.size());
    // With the corner at (-50, -20), a scale of 2 and the origin at (100, 100), point (10, 5)
    // becomes (20, 70) on the canvas.
    for (Vector2 point : points)
        pixels.push_back(context.canvas.CanvasToWindow(origin + (corner + point).Scale(scale)));
    const float thickness = lineThickness * context.canvas.ScaleFactor() * std::abs(scale.y);
    if (pixels != built.pixels || thickness != built.thickness || color != built.color) {
        // The mesh has to be built before `pixels` is moved into the cache.
        TrianglesCommand mesh = BuildPolyline(pixels, thickness, color);
        built = {std::move(pixels), thickness, color, std::move(mesh)};
    }
    if (!built.mesh.indices.empty()) context.commands.push_back(built.mesh);
}

} // namespace engine
