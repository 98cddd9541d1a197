#pragma once

#include "core/modules/module.h"
#include "core/modules/module_manager.h"
#include "engine/base/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

#include <memory>
#include <string>
#include <vector>

// A world on a hand-stepped clock with the boot screen open. The module framework's process-wide state is
// cleared when it starts and when it ends, so each test runs its own start-up.
class CoreWorld {
  public:
    // Frames of a quarter second: exact in binary and below the longest frame that scaled time counts.
    static constexpr double Frame = 0.25;

    CoreWorld() {
        VeltorCore::ModuleManager::ResetForTests();
        world.RegisterScreen("boot", [](engine::Scene&) {});
        world.RegisterScreen("game", [](engine::Scene&) {});
        world.LoadScreen("boot");
    }
    ~CoreWorld() { VeltorCore::ModuleManager::ResetForTests(); }
    CoreWorld(const CoreWorld&) = delete;
    CoreWorld& operator=(const CoreWorld&) = delete;

    // A module on a new root object of the boot screen.
    template <class T>
    T& AddModule(int priority, bool needParallelInit = false) {
        T& module = world.ActiveScene()->CreateRoot(std::string(T::ClassName)).template AddComponent<T>();
        module.SetPriority(priority);
        module.SetNeedParallelInit(needParallelInit);
        return module;
    }

    void StepFrames(int frames) { world.StepFrames(frames, Frame); }
    // Steps frames until scaled game time reaches `time`.
    void StepUntil(double time) {
        while (world.Time().Time() < time) world.Step(Frame);
    }
    double Now() const { return world.Time().Time(); }

    engine::World world{std::make_unique<engine::ManualClock>()};
};

using ModuleRefs = std::vector<engine::ObjectRef<VeltorCore::Module>>;
