#pragma once

#include <string_view>

namespace engine {

// True for a name that can only mean a file directly inside the resource folder. Anything else (empty,
// a separator, "..", a drive colon, a NUL) is refused with a log line, so outside input never picks the path.
bool AcceptResourceName(std::string_view name);

} // namespace engine
