#pragma once

#include "engine/services/locale.h"
#include "event_bus/i_global_subscriber.h"

namespace EventBusSystem {

// The player has picked a language.
class ILanguageHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnSelect(const engine::Locale& locale) = 0;
};

} // namespace EventBusSystem
