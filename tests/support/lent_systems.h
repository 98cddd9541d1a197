#pragma once

#include "engine/scene/world.h"

#include <vector>

// The systems a test fixture lends its world, each registered until the fixture goes. Declare it after
// the systems it lends, so they leave the world before any of them is destroyed.
class LentSystems {
  public:
    explicit LentSystems(engine::World& world) : world(world) {}

    template <class T>
    T& Lend(T& system) {
        lent.push_back(world.Register<T>(system));
        return system;
    }

  private:
    engine::World& world;
    std::vector<engine::SystemRegistration> lent;
};
