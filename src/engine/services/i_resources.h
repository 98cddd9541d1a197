#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's built-in text resources by name, as the bytes they were shipped with.
class IResources {
  public:
    virtual ~IResources() = default;

    // Absent when there is no such resource or the name is refused (see AcceptResourceName).
    virtual std::optional<std::string> Load(std::string_view name) const = 0;
};

} // namespace engine
