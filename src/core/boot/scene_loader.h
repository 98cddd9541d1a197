#pragma once

#include "core/modules/module_instance.h"
#include "engine/scene/world.h"

#include <string_view>

// Opens screens by name for everyone and announces each change on the event bus.
class SceneLoader final : public VeltorCore::ModuleInstance<SceneLoader> {
  public:
    static constexpr std::string_view ClassName = "SceneLoader";

    // Asks for the screen (replacing the open ones, or beside them) and then tells every
    // ISceneChangeHandler, so they hear of it before the new screen has started.
    void OpenScene(std::string_view sceneName, engine::LoadSceneMode loadSceneMode);

  protected:
    void Init() override;
};
