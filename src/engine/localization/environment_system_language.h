#pragma once

#include "engine/localization/i_system_language.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The system language from the POSIX locale variables, read the way gettext reads them: the locale is
// the first set of LC_ALL, LC_MESSAGES and LANG; unless it is "C" or "POSIX", the LANGUAGE list comes
// before it.
class EnvironmentSystemLanguage final : public ISystemLanguage {
  public:
    using Lookup = std::function<std::optional<std::string>(const char* name)>;

    // Reads the process environment; tests pass their own lookup.
    explicit EnvironmentSystemLanguage(Lookup lookup = ReadEnvironment);

    std::vector<std::string> PreferredLanguages() const override;

    static std::optional<std::string> ReadEnvironment(const char* name);

  private:
    Lookup lookup;
};

} // namespace engine
