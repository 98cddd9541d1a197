/*
 * Forwards a screen request to the world, then raises the change event, in that order; as a module
 * it needs no set-up time.
 */
#include "core/boot/scene_loader.h"

#include "core/boot/i_scene_change_handler.h"
#include "event_bus/event_bus.h"

void SceneLoader::OpenScene(std::string_view sceneName, engine::LoadSceneMode loadSceneMode) {
    GetWorld().LoadScreen(sceneName, loadSceneMode);
    EventBusSystem::EventBus::RaiseEvent<EventBusSystem::ISceneChangeHandler>(
        [](EventBusSystem::ISceneChangeHandler& handler) { handler.OnSceneChange(); });
}

void SceneLoader::Init() {
    MarkAsInitialized();
}
