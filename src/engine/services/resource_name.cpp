/*
 * Checks a resource name for forbidden characters and sequences before it may become part of a
 * path.
 */
#include "engine/services/resource_name.h"

#include "engine/base/log.h"

namespace engine {

bool AcceptResourceName(std::string_view name) {
    // The length is spelled out because the list ends in a NUL, where a view made from the literal
    // alone would stop.
    constexpr std::string_view forbidden("/\\:\0", 4);
    const bool plain = !name.empty() && name.find_first_of(forbidden) == std::string_view::npos &&
                       name.find("..") == std::string_view::npos;
    if (!plain)
        Log::Error("Refused the resource name {:?}: it must be a plain name inside the resource folder",
                   ClippedForLog(name));
    return plain;
}

} // namespace engine
