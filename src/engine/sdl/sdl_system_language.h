#pragma once

#include "engine/localization/i_system_language.h"

namespace engine {

// The device's preferred languages as SDL reports them (the desktop's or the phone's settings), with the
// environment's LANGUAGE / LC_ALL / LANG as the fallback where SDL knows none.
class SdlSystemLanguage final : public ISystemLanguage {
  public:
    std::vector<std::string> PreferredLanguages() const override;
};

} // namespace engine
