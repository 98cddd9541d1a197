#pragma once

#include "engine/scene/component.h"

namespace engine {

// Marks an object that means nothing in a browser page (quitting, say): in the web build the object takes
// activeStatus when it wakes; elsewhere the flag is not read.
class DisableOnWeb final : public Cloneable<DisableOnWeb> {
  public:
    bool activeStatus = true;

    void Awake() override;
};

} // namespace engine
