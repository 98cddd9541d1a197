/*
 * Maintains the tree of objects, where each attached object is owned by its parent's child list or
 * by its scene's root list. Moves pass that ownership through Detach, then refresh the cached
 * active state of the whole subtree. The world is told only after links and flags are settled, and
 * only when LiveWorld finds a scene that is not being built.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    // Under an inactive parent the effective state stays false whatever activeSelf becomes, so the
    // world hears nothing.
    const bool wasActive = activeInHierarchy;
    activeSelf = active;
    RefreshActiveInHierarchy();
    if (wasActive == activeInHierarchy) return;
    if (World* world = LiveWorld()) {
        if (activeInHierarchy)
            world->ObjectActivated(*this);
        else
            world->ObjectDeactivated(*this);
    }
}

// Reads the parent's cached flag, so it must run from the top down: a node is settled before its
// children look at it.
void GameObject::RefreshActiveInHierarchy() {
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    for (const auto& child : children) child->RefreshActiveInHierarchy();
}

int GameObject::SiblingIndex() const {
    // A detached object falls back to its own children, where it cannot find itself, so the result
    // is -1.
    const auto& siblings = parent ? parent->children : scene ? scene->roots : children;
    for (size_t index = 0; index < siblings.size(); ++index)
        if (siblings[index].get() == this) return static_cast<int>(index);
    return -1;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto* siblings = parent ? &parent->children : scene ? &scene->roots : nullptr;
    if (!siblings) return;
    const auto here =
        std::find_if(siblings->begin(), siblings->end(), [&](auto& item) { return item.get() == this; });
    auto self = std::move(*here);
    siblings->erase(here);
    // The index counts positions after removal and is capped at the end: in A, B, C, moving A to 1
    // gives B, A, C, and moving it to 5 gives B, C, A.
    index = std::min(index, siblings->size());
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children)
        if (child->name == childName) return child.get();
    return nullptr;
}

// Takes one name per round: "A/B" looks up A, then B below it. A missing name ends the walk with
// null, and an empty path yields this object itself.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* node = this;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

GameObject& GameObject::CreateChild(std::string childName) {
    return AddChild(std::make_unique<GameObject>(std::move(childName)));
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject& added = *child;
    added.parent = this;
    // Only a root carries the scene pointer; GetScene reaches it by climbing the parents.
    added.scene = nullptr;
    children.push_back(std::move(child));
    added.RefreshActiveInHierarchy();
    if (World* world = LiveWorld()) world->ObjectAttached(added);
    return added;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent) return;
    // Scene, active state and world are read before Detach, which clears the links they are found
    // through.
    Scene* home = GetScene();
    const bool wasActive = activeInHierarchy;
    World* world = LiveWorld();
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    if (newParent) {
        parent = newParent;
        newParent->children.push_back(std::move(self));
    } else if (home) {
        scene = home;
        home->roots.push_back(std::move(self));
    }
    RefreshActiveInHierarchy();
    // A move that leaves the effective active state unchanged sends the world no notification.
    if (!world || wasActive == activeInHierarchy) return;
    if (activeInHierarchy)
        world->ObjectActivated(*this);
    else
        world->ObjectDeactivated(*this);
}

Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent) root = root->parent;
    return root->scene;
}

World& GameObject::GetWorld() const {
    Scene* home = GetScene();
    return home ? home->GetWorld() : World::Current();
}

World* GameObject::LiveWorld() const {
    Scene* home = GetScene();
    return home && !home->building ? &home->GetWorld() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner is set before the world is told, so the component can already reach its object and
    // world.
    added.owner = this;
    components.push_back(std::move(component));
    if (World* world = LiveWorld()) world->ComponentAdded(added);
}

// Hands ownership to the caller and clears both links without telling the world. The object is
// destroyed if the caller drops the result; null means no list held it.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::vector<std::unique_ptr<GameObject>>* siblings = parent  ? &parent->children
                                                         : scene ? &scene->roots
                                                                 : nullptr;
    if (!siblings) return nullptr;
    const auto here =
        std::find_if(siblings->begin(), siblings->end(), [&](auto& item) { return item.get() == this; });
    if (here == siblings->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*here);
    siblings->erase(here);
    parent = nullptr;
    scene = nullptr;
    return self;
}

// Only marks the object as dead; its memory stays with the list that owns it.
void GameObject::Kill() {
    destroyed = true;
    MarkDead();
}

} // namespace engine
