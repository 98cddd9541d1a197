#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/material.h"
#include "event_bus/subscribes.h"
#include "game/behaviours/i_color_handler.h"

#include <memory>

// Tints the screen's two shared materials: one with the theme colour, one with black or white, whichever
// reads better on it.
class ColorManager final : public engine::Cloneable<ColorManager>,
                           public EventBusSystem::Subscribes<EventBusSystem::IColorHandler> {
  public:
    ~ColorManager() override;

    std::shared_ptr<engine::Material> colorMaterial;
    std::shared_ptr<engine::Material> inverseColorMaterial;

    void Awake() override;
    void OnDestroy() override;

    void ChangeColor(engine::Color newColor) override;
    static engine::Color GetInverseColor(engine::Color c);
};
