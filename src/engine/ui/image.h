#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

#include <optional>
#include <string>

namespace engine {

enum class FillMethod { Horizontal, Vertical };

// A sprite by name (stretched, or nine-sliced when it has a border), or a plain colour when it has none.
class Image final : public Cloneable<Image, Graphic> {
  public:
    Image() = default;
    explicit Image(Color color) { SetColor(color); }
    explicit Image(std::string sprite, std::optional<SliceBorder> border = std::nullopt);

    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string name, std::optional<SliceBorder> sliceBorder = std::nullopt);
    // Border widths in the sprite's own pixels; present means nine-sliced.
    const std::optional<SliceBorder>& Border() const { return border; }
    // More sprite pixels per unit makes the slice borders thinner on screen.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // Shrinks the sprite to its own shape inside the rectangle, placed by the pivot.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);

    // The part drawn, 0..1: from the left (horizontal) or from the bottom (vertical).
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);

    void Draw(DrawContext& context) const override;

  private:
    std::string sprite;
    std::optional<SliceBorder> border;
    float pixelsPerUnitMultiplier = 1;
    bool preserveAspect = false;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
};

} // namespace engine
