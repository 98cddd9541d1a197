/*
 * Keeps the ordered root objects of one screen, finds objects by root name and path, and takes
 * roots in or hands them out. Roots added while the scene is being built are not reported to the
 * world.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

GameObject& Scene::CreateRoot(std::string objectName) {
    return AddRoot(std::make_unique<GameObject>(std::move(objectName)));
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject& added = *object;
    added.parent = nullptr;
    // Set before the world is told, since everything below this root finds its scene here.
    added.scene = this;
    roots.push_back(std::move(object));
    added.RefreshActiveInHierarchy();
    if (!building) world.ObjectAttached(added);
    return added;
}

GameObject* Scene::FindRoot(std::string_view rootName) const {
    for (const auto& root : roots)
        if (root->Name() == rootName) return root.get();
    return nullptr;
}

GameObject* Scene::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    // "Canvas" alone ends here; for "Canvas/Page_1" the rest, "Page_1", is searched below the
    // root.
    if (!root || slash == std::string_view::npos) return root;
    return root->FindPath(path.substr(slash + 1));
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
    const auto here =
        std::find_if(roots.begin(), roots.end(), [&](auto& item) { return item.get() == &object; });
    if (here == roots.end()) return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*here);
    roots.erase(here);
    detached->scene = nullptr;
    return detached;
}

} // namespace engine
