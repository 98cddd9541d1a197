#pragma once

#include "engine/scene/world.h"

#include <typeindex>
#include <utility>
#include <vector>

// The systems a test fixture lends its world, each registered until the fixture goes or takes it back.
// Declare it after the systems it lends, so they leave the world before any of them is destroyed.
class LentSystems {
  public:
    explicit LentSystems(engine::World& world) : world(world) {}

    template <class T>
    T& Lend(T& system) {
        lent.emplace_back(std::type_index(typeid(T)), world.Register<T>(system));
        return system;
    }
    // Unregisters the latest system lent as a T, so the world goes on without it (or with the one before).
    template <class T>
    void TakeBack() {
        for (auto entry = lent.rbegin(); entry != lent.rend(); ++entry)
            if (entry->first == std::type_index(typeid(T))) {
                lent.erase(std::next(entry).base());
                return;
            }
    }

  private:
    engine::World& world;
    std::vector<std::pair<std::type_index, engine::SystemRegistration>> lent;
};
