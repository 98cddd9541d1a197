#pragma once

#include "engine/scene/component.h"

// Asks the advertising facade for the sticky banner when its screen starts.
class MainMenuBanner final : public engine::Cloneable<MainMenuBanner> {
  public:
    void Start() override;
};
