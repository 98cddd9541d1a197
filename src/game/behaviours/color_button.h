#pragma once

#include "engine/base/object.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "event_bus/subscribes.h"
#include "game/behaviours/i_color_change_handler.h"

#include <string>

// One swatch of the colour panel: tinted with its theme colour, showing the active look while its colour
// is the applied theme, and applying it when tapped.
class ColorButton final : public engine::Cloneable<ColorButton>,
                          public EventBusSystem::Subscribes<EventBusSystem::IColorChangeHandler> {
  public:
    ~ColorButton() override;

    engine::ObjectRef<engine::Button> button;
    engine::ObjectRef<engine::Image> buttonImage;
    std::string spriteActive;
    std::string spriteInactive;
    int colorIndex = 0;
    engine::Color savedColor;
    // The swatch's edge, drawn over it in the nearest shade of its colour that reads on `rimBackground`, so
    // a pale colour still shows where to tap; its sprites are the swatch's own with "_rim" added.
    engine::ObjectRef<engine::Image> rimImage;
    engine::Color rimBackground;

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

    void InitColor(int newIndex, engine::Color newColor);
    void OnColorChange(int newIndex) override;
    void SetState(bool isActive);
    void SetColorAndUpdateMaterial();
    void SetThisColor();

  private:
    // The click listener follows into copies, so a copy must not add a second one.
    bool clickBound = false;
};
