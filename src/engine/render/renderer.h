#pragma once

#include "engine/render/draw_list.h"

#include <optional>
#include <string_view>

namespace engine {

// Sizes of text as the backend's fonts draw it, so layout can break lines and tell whether text fits.
class IFontMetrics {
  public:
    virtual ~IFontMetrics() = default;
    // Width in pixels of one line of UTF-8 text.
    virtual float MeasureWidth(std::string_view text, float sizePixels, bool bold) = 0;
    // Distance between two baselines.
    virtual float LineHeight(float sizePixels) = 0;
};

// What the UI needs from the backend that draws it.
class IRenderer : public IFontMetrics {
  public:
    // Size of a sprite's image in its own pixels, or absent when there is no such sprite.
    virtual std::optional<Vector2> SpriteSize(std::string_view sprite) = 0;
    // Size of the drawing surface in pixels.
    virtual Vector2 OutputSize() const = 0;
    virtual void Draw(const DrawList& list) = 0;
    // The next Draw paints the whole frame again, keeping nothing of the last one (the picture was lost,
    // or a page change is being measured).
    virtual void Invalidate() {}
};

} // namespace engine
