#pragma once

#include "engine/scene/component.h"

// Sizes a spacer from the screen's first cut-out when its screen starts, and logs every cut-out.
class StatusBarSafeArea final : public engine::Cloneable<StatusBarSafeArea> {
  public:
    void Start() override;
};
