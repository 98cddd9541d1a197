#pragma once

#include "core/boot/initialization_scene_controller.h"
#include "core/modules/module.h"
#include "core/modules/module_manager.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

// The boot driver: when its screen starts it paces the frames to the display, starts the screen's
// modules through the module manager and moves the progress bar one step per module done. Once all are
// done the progress controller hands over to the game screen; without a controller the modules just start.
class Init final : public engine::Cloneable<Init> {
  public:
    // The frame rate never goes below this, whatever the display reports.
    static constexpr int MinimumFrameRate = 60;
    // The first run's all-done listener stays until this much game time has passed since the app started.
    static constexpr double FirstRunSeconds = 2.3;

    // Authored with the boot screen: the modules to start.
    std::vector<engine::ObjectRef<VeltorCore::Module>> ModulesInstances;

    // Authored with the boot screen; may be left out.
    void SetInitializationSceneController(InitializationSceneController* controller) {
        initializationSceneController = controller;
    }

    void Start() override;

    // Forgets the manager of an earlier run, so that each test boots as the first driver of the process.
    static void ResetForTests();

  private:
    using ListenerId = VeltorCore::MulticastAction<>::ListenerId;

    void ApplyFrameRate() const;
    void UpdateLoadScale();

    // The all-done listeners, each given its own id so that it can take itself off.
    static void OnInitializedFirst(ListenerId self);
    static void OnInitializedFirstDelay(ListenerId first);
    static void OnInitializedSecond(ListenerId self);

    engine::ObjectRef<InitializationSceneController> initializationSceneController;
    // Made by the first driver of the process; later drivers add their modules to it.
    static inline std::optional<VeltorCore::ModuleManager> moduleManagers;
    int countLoadModules = 0;
};
