/*
 * Drives the boot run by feeding the screen's modules to the module manager and listening to its
 * two callbacks. Start sets the frame rate, queues the modules, starts the first one and then
 * registers the progress listeners. From there each finished module sets off the next one and a
 * step of the bar, and the last one sets off the controller's hand-over.
 */
#include "core/boot/init.h"

#include "core/services/utility_tool.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <memory>

using VeltorCore::ModuleManager;

void Init::Start() {
    ApplyFrameRate();

    // The listener learns its own id once it has been added, so it can take itself off later.
    auto allDone = std::make_shared<ListenerId>(0);
    // Constructing a manager clears OnInitialized, so only the first driver does it; a later one
    // keeps HandleInitialized as the first listener.
    if (!moduleManagers) {
        moduleManagers.emplace(ModulesInstances);
        *allDone = ModuleManager::OnAllInitialized.Add([allDone] { OnInitializedFirst(*allDone); });
    } else {
        moduleManagers->AddNewModules(ModulesInstances);
        *allDone = ModuleManager::OnAllInitialized.Add([allDone] { OnInitializedSecond(*allDone); });
    }
    ModuleManager::StartInitialize();

    InitializationSceneController* controller = initializationSceneController.Get();
    if (!controller) return;
    // The callbacks outlive this screen, so they reach the driver and the controller by weak handle.
    ModuleManager::OnInitialized.Add([self = engine::ObjectRef<Init>(this)](VeltorCore::Module&) {
        if (self) self->UpdateLoadScale();
    });
    countLoadModules = 0;
    // HandleInitialized was added first, so the last completion calls this listener before
    // UpdateLoadScale sends the bar to 100. That order works because OnInitialize only starts a
    // routine that polls the bar.
    ModuleManager::OnAllInitialized.Add(
        [target = engine::ObjectRef<InitializationSceneController>(controller)] {
            if (target) target->OnInitialize();
        });
}

// Drops only the manager; the queue and the listeners are static and have their own
// ModuleManager::ResetForTests.
void Init::ResetForTests() {
    moduleManagers.reset();
}

void Init::ApplyFrameRate() const {
    auto* screen = GetWorld().GetSystem<engine::Screen>();
    if (!screen) {
        engine::Log::Warning("[Refresh Rate] no screen to read; the frame rate is left as it is");
        return;
    }
    const int refreshRate = screen->RefreshRate();
    engine::Log::Info("[Refresh Rate] {}", refreshRate);
    screen->SetTargetFrameRate(std::max(refreshRate, MinimumFrameRate));
}

void Init::UpdateLoadScale() {
    InitializationSceneController* controller = initializationSceneController.Get();
    if (!controller) return;
    ++countLoadModules;
    const int count = static_cast<int>(ModulesInstances.size());
    // Whole-number division: with three modules the steps are 33, 66 and 100.
    const int percent = count == 0 ? 0 : countLoadModules * 100 / count;
    controller->UpdateProgressBar(static_cast<float>(percent));
}

void Init::OnInitializedFirst(ListenerId self) {
    const double elapsed = engine::World::Current().Time().Time();
    // All done at 0.8 s leaves the listener in place for another 1.5 s.
    if (elapsed < FirstRunSeconds)
        VeltorCore::UtilityTool::RunWithDelay(static_cast<float>(FirstRunSeconds - elapsed),
                                              [self] { OnInitializedFirstDelay(self); });
    else
        OnInitializedFirstDelay(self);
}

void Init::OnInitializedFirstDelay(ListenerId first) {
    ModuleManager::OnAllInitialized.Remove(first);
}

void Init::OnInitializedSecond(ListenerId self) {
    ModuleManager::OnAllInitialized.Remove(self);
}
