#pragma once

#include "engine/base/object.h"
#include "engine/scene/clone_map.h"

#include <memory>

namespace engine {

class GameObject;
class World;

// A behaviour on a game object. The lifecycle runs in this order:
// Awake (the object became active for the first time), OnEnable, Start (before the first Update, once the
// screen has started), Update every frame, OnDisable, OnDestroy.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled(other.enabled) {}
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A deep copy for Instantiate; OnCloned then lets the copy point its handles into the cloned tree.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void OnCloned(const CloneMap&) {}

    GameObject& GetGameObject() const { return *owner; }
    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started; }
    bool IsDestroyed() const { return destroyed; }

    template <class T>
    T* GetComponent() const;

  private:
    friend class GameObject;
    friend class World;

    void Kill() {
        destroyed = true;
        MarkDead();
    }

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool destroyed = false;
};

// Gives a component its Clone by copy construction.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
