#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
struct SystemTable;
} // namespace detail

// Keeps one system registered for as long as it lives and unregisters it when it goes. Move-only, so each
// registration has exactly one owner; it is safe to let it outlive the registry.
class [[nodiscard]] SystemRegistration {
  public:
    SystemRegistration() = default;
    SystemRegistration(SystemRegistration&& other) noexcept;
    SystemRegistration& operator=(SystemRegistration&& other) noexcept;
    SystemRegistration(const SystemRegistration&) = delete;
    SystemRegistration& operator=(const SystemRegistration&) = delete;
    ~SystemRegistration();

    // Unregisters now; an empty handle does nothing.
    void Reset();
    bool Active() const;

  private:
    friend class SystemRegistry;
    SystemRegistration(std::weak_ptr<detail::SystemTable> table, std::type_index kind, std::uint64_t id)
        : table(std::move(table)), kind(kind), id(id) {}

    std::weak_ptr<detail::SystemTable> table;
    std::type_index kind = typeid(void);
    std::uint64_t id = 0;
};

// Systems that live beside the scene tree (the UI, the audio, the screen), one in force per kind, found by
// kind. A second registration of a kind stands in for the first while it lives, so a test or a shot can lend
// its own for a while; when it goes, the one before is in force again.
class SystemRegistry {
  public:
    SystemRegistry();

    template <class T>
    SystemRegistration Register(T& system) {
        return Add(typeid(T), &system);
    }
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }

  private:
    SystemRegistration Add(std::type_index kind, void* system);
    void* Find(std::type_index kind) const;

    std::shared_ptr<detail::SystemTable> table;
};

} // namespace engine
