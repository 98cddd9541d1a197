#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

#include <cstddef>

// Lays the object's children out in rows from its top left, a fixed cell and gap apart, whenever their
// number changes (the colour panel's swatches are made at start-up).
class GridLayout final : public engine::Cloneable<GridLayout> {
  public:
    engine::Vector2 CellSize{56, 56};
    engine::Vector2 Spacing{12, 12};
    int Columns = 6;

    void Update() override;
    void Arrange();

  private:
    size_t arranged = 0;
};
