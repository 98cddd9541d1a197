#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace engine {

// Shrinks a panel while its button is pressed and springs it back on release. Authored screens bind
// PointerDown and PointerUp to the pointer triggers of the pressed object.
class ButtonPressAnimation final : public Cloneable<ButtonPressAnimation> {
  public:
    // The object whose scale is animated.
    ObjectRef<GameObject> panel;
    float pointerDownScale = 0.92f;
    float pointerDownTime = 0.15f;
    Ease pointerDownEase = Ease::OutQuart;
    float pointerUpScale = 1;
    float pointerUpTime = 0.2f;
    Ease pointerUpEase = Ease::OutCubic;
    // True between a handled press and the next release.
    bool isPressed = false;

    // A second press before a release is ignored; tweens already running on the panel go on.
    void PointerDown();
    // Stops the panel's tweens where they stand and scales it back from there.
    void PointerUp();

    void OnCloned(const CloneMap& map) override;

  private:
    void ScaleTo(float scale, float seconds, Ease ease);
};

} // namespace engine
