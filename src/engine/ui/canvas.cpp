/*
 * Converts between canvas units and window pixels with one scale for both axes. The scale is
 * worked out afresh from the stored window and reference sizes on each call, and a change to
 * either size marks the rectangle layout dirty. Both setters ignore zero and negative sizes, which
 * would break the divisions.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace engine {

// The object under a canvas takes the canvas's size, so adding or removing one moves rectangles.
Canvas::Canvas() {
    RectTransform::MarkLayoutDirty();
}

Canvas::Canvas(const Canvas& other)
    : Cloneable(other), sortOrder(other.sortOrder), referenceResolution(other.referenceResolution),
      windowSize(other.windowSize) {
    RectTransform::MarkLayoutDirty();
}

Canvas::~Canvas() {
    RectTransform::MarkLayoutDirty();
}

void Canvas::Awake() {
    // Without a UI system the canvas keeps the window size it has, by default the reference size,
    // which gives a scale of 1.
    if (auto* ui = UiSystem::Find(*this)) SetWindowSize(ui->WindowSize());
}

void Canvas::OnDestroy() {
    RectTransform::MarkLayoutDirty();
}

void Canvas::SetReferenceResolution(Vector2 value) {
    if (value == referenceResolution || value.x <= 0 || value.y <= 0) return;
    referenceResolution = value;
    RectTransform::MarkLayoutDirty();
}

void Canvas::SetWindowSize(Vector2 pixels) {
    if (pixels == windowSize || pixels.x <= 0 || pixels.y <= 0) return;
    windowSize = pixels;
    RectTransform::MarkLayoutDirty();
}

float Canvas::ScaleFactor() const {
    // A 900 x 1200 window on the 450 x 800 reference gives min(2, 1.5) = 1.5, so Size is 600 x
    // 800.
    return std::min(windowSize.x / referenceResolution.x, windowSize.y / referenceResolution.y);
}

Vector2 Canvas::Size() const {
    return windowSize / ScaleFactor();
}

Vector2 Canvas::CanvasToWindow(Vector2 point) const {
    const float scale = ScaleFactor();
    // At scale 1.5 in a window 1200 pixels high, y = 100 becomes 1200 - 150 = 1050.
    return {point.x * scale, windowSize.y - point.y * scale};
}

Vector2 Canvas::WindowToCanvas(Vector2 pixel) const {
    const float scale = ScaleFactor();
    return {pixel.x / scale, (windowSize.y - pixel.y) / scale};
}

PixelRect Canvas::CanvasToWindow(const Rect& rect) const {
    const float scale = ScaleFactor();
    // With y pointing up, the top edge is at y + height; that corner becomes the pixel rectangle's
    // origin.
    const Vector2 topLeft = CanvasToWindow(Vector2{rect.x, rect.y + rect.height});
    return {topLeft.x, topLeft.y, rect.width * scale, rect.height * scale};
}

} // namespace engine
