#pragma once

#include "engine/scene/component.h"

namespace engine {

// Marks an object that a web build would switch on or off; this platform never reads the flag.
class DisableOnWeb final : public Cloneable<DisableOnWeb> {
  public:
    bool activeStatus = true;
};

} // namespace engine
