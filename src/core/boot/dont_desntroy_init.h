#pragma once

#include "engine/scene/component.h"

// Keeps its object (its whole root) alive through every change of screen.
class DontDesntroyInit final : public engine::Cloneable<DontDesntroyInit> {
  public:
    void Awake() override;
};
