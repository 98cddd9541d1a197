/*
 * Serves resources from a map filled through Set, checking names on Load.
 */
#include "engine/services/memory_resources.h"

#include "engine/services/resource_name.h"

namespace engine {

// The name is not checked here, so one that Load refuses can be stored but is never returned.
void MemoryResources::Set(std::string_view name, std::string bytes) {
    resources.insert_or_assign(std::string(name), std::move(bytes));
}

std::optional<std::string> MemoryResources::Load(std::string_view name) const {
    if (!AcceptResourceName(name)) return std::nullopt;
    const auto found = resources.find(name);
    if (found == resources.end()) return std::nullopt;
    return found->second;
}

} // namespace engine
