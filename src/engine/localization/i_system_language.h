#pragma once

#include <string>
#include <vector>

namespace engine {

// The languages the device is set to, as the platform reports them.
class ISystemLanguage {
  public:
    virtual ~ISystemLanguage() = default;

    // Language tags, most preferred first: "uk", "pt-BR", "en_US" and the like.
    virtual std::vector<std::string> PreferredLanguages() const = 0;
};

} // namespace engine
