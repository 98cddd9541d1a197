#pragma once

#include "core/modules/module_instance.h"

#include <string_view>

// The place for game-wide state that outlives screens; the game keeps none here yet.
class GameStateController final : public VeltorCore::ModuleInstance<GameStateController> {
  public:
    static constexpr std::string_view ClassName = "GameStateController";

  protected:
    void Init() override;
};
