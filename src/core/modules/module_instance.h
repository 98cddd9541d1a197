#pragma once

#include "core/modules/module.h"
#include "core/modules/module_error.h"
#include "core/modules/module_manager.h"
#include "engine/base/log.h"
#include "engine/routine/frame_routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/stopwatch.h"

#include <fmt/format.h>
#include <optional>

namespace VeltorCore {

// The singleton base of the module class T, which derives from ModuleInstance<T> and names itself in
// `static constexpr std::string_view ClassName`. One object per class registers and is then reached from
// anywhere as T::Instance().
template <class T>
class ModuleInstance : public engine::Cloneable<T, Module> {
  public:
    ModuleInstance() = default;
    // A copy is a module of its own that has not started, so it has no stopwatch yet.
    ModuleInstance(const ModuleInstance& other) : engine::Cloneable<T, Module>(other) {}

    // The registered object, from the moment Initialize registers it (also during its own Init).
    static T& Instance() {
        if (T* registered = instance.Get()) return *registered;
        throw ModuleError(fmt::format(
            "You trying to get access. before the initialization of module {0} completed", T::ClassName));
    }
    static void SetInstance(T* value) { instance = value; }
    static bool Initialized() { return initialized; }

    void Initialize() final;
    // Called once by the module when its own set-up is complete; the routine started by Initialize then
    // reports the module to the manager.
    void MarkAsInitialized();

  protected:
    void Init() override { engine::Log::Error("Not developed yet"); }

    // Reads as empty once the registered object is destroyed, so a new world can register its own.
    static inline engine::ObjectRef<T> instance;

  private:
    static constexpr double safeTimeSeconds = 1.0;

    // These routines run on the module's own object, so the module outlives them.
    static engine::FrameRoutine ReportWhenInitialized(Module* module);
    static engine::FrameRoutine ReportAfterSafeTime(Module* module);
    static engine::FrameRoutine ReportSkipped(Module* module);

    static inline bool initialized = false;
    std::optional<engine::Stopwatch> sw;
};

template <class T>
void ModuleInstance<T>::Initialize() {
    engine::World& world = this->GetWorld();
    sw.emplace(world.Clock());
    sw->Start();
    engine::Log::Info("{} start initialize...", T::ClassName);
    if (instance) {
        // A second object of a registered class runs nothing; the start-up moves on without it.
        engine::Log::Warning("{} is registered already; this copy is skipped", T::ClassName);
        world.StartRoutine(*this, ReportSkipped(this));
        return;
    }
    if (this->GetGameObject().Parent()) throw ModuleError("Singleton must be 1 in hierarchy");
    instance = static_cast<T*>(this);
    initialized = false;
    world.DontDestroyOnLoad(this->GetGameObject());
    this->Init();
    world.StartRoutine(*this,
                       this->needParallelInit ? ReportAfterSafeTime(this) : ReportWhenInitialized(this));
}

template <class T>
void ModuleInstance<T>::MarkAsInitialized() {
    if (this->needParallelInit) engine::Log::Info("PARALLEL INIT COMPLETE");
    if (!sw) {
        // Nothing was measured, so nothing is added to the total or counted as done.
        engine::Log::Error("NULL SW :{}", engine::Log::StackTrace());
        return;
    }
    sw->Stop();
    const double elapsed = sw->ElapsedSeconds();
    Module::commonInitTime += elapsed;
    engine::Log::Info("{} initialized! {}s   total : {}s", T::ClassName, elapsed, Module::commonInitTime);
    initialized = true;
}

template <class T>
engine::FrameRoutine ModuleInstance<T>::ReportWhenInitialized(Module* module) {
    co_await engine::WaitUntil{[] { return initialized; }};
    ModuleManager::OnInitialized.Invoke(*module);
}

template <class T>
engine::FrameRoutine ModuleInstance<T>::ReportAfterSafeTime(Module* module) {
    co_await engine::WaitSeconds{safeTimeSeconds};
    ModuleManager::OnInitialized.Invoke(*module);
}

template <class T>
engine::FrameRoutine ModuleInstance<T>::ReportSkipped(Module* module) {
    co_await engine::NextFrame{};
    ModuleManager::OnInitialized.Invoke(*module);
}

} // namespace VeltorCore
