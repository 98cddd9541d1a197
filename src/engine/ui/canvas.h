#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

// The root of a UI tree. It scales its reference resolution so the whole of it fits the window: the scale
// is the smaller of the two axes' scales, so the canvas is at least the reference on both axes and the
// window's extra room makes it wider (a wide window) or taller (a tall one).
class Canvas final : public Cloneable<Canvas> {
  public:
    static constexpr Vector2 DefaultReferenceResolution{450, 800};

    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;
    void Awake() override;
    void OnDestroy() override;

    // Canvases draw in ascending order, so a higher order is on top and hit first.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value);
    // The window in pixels; the UI system keeps it current.
    Vector2 WindowSize() const { return windowSize; }
    void SetWindowSize(Vector2 pixels);

    // Window pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in its own units.
    Vector2 Size() const;

    // Canvas units (origin bottom left, y up) to window pixels (origin top left, y down) and back.
    Vector2 CanvasToWindow(Vector2 point) const;
    Vector2 WindowToCanvas(Vector2 pixel) const;
    PixelRect CanvasToWindow(const Rect& rect) const;

  private:
    int sortOrder = 0;
    Vector2 referenceResolution = DefaultReferenceResolution;
    Vector2 windowSize = DefaultReferenceResolution;
};

} // namespace engine
