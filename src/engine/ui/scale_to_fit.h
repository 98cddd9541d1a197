#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

// Keeps its object centred in its parent, filling the parent's height and up to MaximumWidth of its
// width; when the parent has less room than MinimumSize the object is laid out at that size and scaled
// down as a whole, so what was built for the minimum still fits. The object's own placement is replaced.
class ScaleToFit final : public Cloneable<ScaleToFit> {
  public:
    // By default the reference canvas.
    Vector2 MinimumSize{450, 800};
    float MaximumWidth = 450;

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    // Places the object for its parent's current rectangle; nothing changes while that stays the same.
    void Fit();
};

} // namespace engine
