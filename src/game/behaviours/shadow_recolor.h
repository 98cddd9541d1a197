#pragma once

#include "engine/base/object.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/shadow.h"
#include "event_bus/subscribes.h"
#include "game/behaviours/i_color_handler.h"

// Redraws the shadow beside it when the theme colour changes, so it follows the recoloured graphic.
class ShadowRecolor final : public engine::Cloneable<ShadowRecolor>,
                            public EventBusSystem::Subscribes<EventBusSystem::IColorHandler> {
  public:
    ~ShadowRecolor() override;

    void Awake() override;
    void OnDestroy() override;

    void ChangeColor(engine::Color newColor) override;

  private:
    engine::ObjectRef<engine::Shadow> shadow;
};
