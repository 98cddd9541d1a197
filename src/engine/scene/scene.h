#pragma once

#include "engine/scene/game_object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// One open screen: its root objects, in order.
class Scene {
  public:
    Scene(World& world, std::string name) : world(world), name(std::move(name)) {}

    const std::string& Name() const { return name; }
    World& GetWorld() const { return world; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

    GameObject& CreateRoot(std::string objectName);
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    // The root object of that name, or null (inactive ones too).
    GameObject* FindRoot(std::string_view rootName) const;

    // A root path such as "Canvas/Page_1/DictationsList"; inactive objects are found too.
    GameObject* FindPath(std::string_view path) const;

  private:
    friend class World;
    friend class GameObject;

    std::unique_ptr<GameObject> DetachRoot(GameObject& object);

    World& world;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
    bool building = false;
};

} // namespace engine
