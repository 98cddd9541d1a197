#pragma once

#include <memory>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};
} // namespace detail

// Base of everything a weak handle can point at: game objects and components.
class Object {
  public:
    Object() = default;
    // A copy is a new object with a life of its own.
    Object(const Object&) : token(std::make_shared<detail::LifeToken>()) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token->alive = false; }

    bool IsAlive() const { return token->alive; }
    const std::shared_ptr<detail::LifeToken>& Token() const { return token; }

  protected:
    void MarkDead() { token->alive = false; }

  private:
    std::shared_ptr<detail::LifeToken> token = std::make_shared<detail::LifeToken>();
};

// A weak handle: reads as empty once its object is destroyed, so no raw pointer outlives its object.
template <class T>
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : target(object), token(object ? object->Token() : nullptr) {}
    ObjectRef(T& object) : ObjectRef(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> ObjectRef(const ObjectRef<U>& other) : ObjectRef(other.Get()) {}

    T* Get() const { return token && token->alive ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T* target = nullptr;
    std::shared_ptr<detail::LifeToken> token;
};

} // namespace engine
