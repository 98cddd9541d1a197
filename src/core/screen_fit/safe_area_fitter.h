#pragma once

#include "engine/scene/component.h"

// Fits its panel's anchors to the screen's safe area once, when its object is created.
class SafeAreaFitter final : public engine::Cloneable<SafeAreaFitter> {
  public:
    void Awake() override { Fit(); }

    void Fit();
};
