/*
 * Keeps, per type, a stack of registered system pointers, the newest of which Find returns. Each
 * Add yields a SystemRegistration that removes its entry when reset or destroyed, so registrations
 * may end in any order: with 1 and 2 added, dropping 2 brings 1 back into force.
 */
#include "engine/scene/system_registry.h"

#include <utility>

namespace engine {

namespace detail {
struct SystemTable {
    struct Entry {
        std::uint64_t id;
        void* system;
    };
    // Per kind, the registrations in the order they were made; the last one is in force.
    std::unordered_map<std::type_index, std::vector<Entry>> kinds;
    std::uint64_t nextId = 1;

    void Remove(std::type_index kind, std::uint64_t id) {
        const auto found = kinds.find(kind);
        if (found == kinds.end()) return;
        std::erase_if(found->second, [id](const Entry& entry) { return entry.id == id; });
        // An empty list is erased with its kind, because Find takes the last element without
        // checking.
        if (found->second.empty()) kinds.erase(found);
    }
};
} // namespace detail

SystemRegistration::SystemRegistration(SystemRegistration&& other) noexcept
    : table(std::move(other.table)), kind(other.kind), id(std::exchange(other.id, 0)) {}

SystemRegistration& SystemRegistration::operator=(SystemRegistration&& other) noexcept {
    if (this != &other) {
        Reset();
        table = std::move(other.table);
        kind = other.kind;
        id = std::exchange(other.id, 0);
    }
    return *this;
}

SystemRegistration::~SystemRegistration() {
    Reset();
}

void SystemRegistration::Reset() {
    // The table is held weakly, so a registration that outlives its registry finds nothing to
    // remove.
    if (const auto registry = table.lock(); registry && id != 0) registry->Remove(kind, id);
    table.reset();
    id = 0;
}

bool SystemRegistration::Active() const {
    return id != 0 && !table.expired();
}

SystemRegistry::SystemRegistry() : table(std::make_shared<detail::SystemTable>()) {}

SystemRegistration SystemRegistry::Add(std::type_index kind, void* system) {
    const std::uint64_t id = table->nextId++;
    table->kinds[kind].push_back({id, system});
    return SystemRegistration(table, kind, id);
}

void* SystemRegistry::Find(std::type_index kind) const {
    const auto found = table->kinds.find(kind);
    return found == table->kinds.end() ? nullptr : found->second.back().system;
}

} // namespace engine
