#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class World;

// A node of the scene tree. It owns its children and its components; everything else holds an ObjectRef.
class GameObject final : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed; }

    GameObject* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    GameObject& GetChild(size_t index) const { return *children.at(index); }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(size_t index);

    // The direct child of that name, or null.
    GameObject* FindChild(std::string_view childName) const;
    // A path of child names separated by '/', e.g. "DictationsList/3/B_S".
    GameObject* FindPath(std::string_view path) const;

    GameObject& CreateChild(std::string childName);
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // Moves this object under another parent (or to the root of its scene when null), keeping its values.
    void SetParent(GameObject* newParent);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first live component of the kind on this object.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (!component->destroyed)
                if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    // The first component of the kind on this object or below it, depth first, itself first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Scene* GetScene() const;
    World& GetWorld() const;

  private:
    friend class World;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // The world that runs this object's lifecycle: none while detached or while its screen is being built.
    World* LiveWorld() const;
    void RefreshActiveInHierarchy();
    void Kill();
    template <class T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& component : components)
            if (!component->destroyed)
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& child : children) child->CollectComponents(found, includeInactive);
    }
    std::unique_ptr<GameObject> Detach();

    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    GameObject* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

} // namespace engine
