#include "core/boot/cloud_services_init.h"

#include "engine/scene/world.h"

void CloudServicesInit::Start() {
    engine::World& world = GetWorld();
    world.StartRoutine(*this, WaitForServices(engine::CloudServices::InitializeAsync(
                                  world, engine::CloudServicesOptions{Environment})));
}

engine::FrameRoutine
CloudServicesInit::WaitForServices(std::shared_ptr<const engine::CloudServicesTask> task) {
    // Polled frame by frame: GCC 12 destroys the temporaries of a co_await operand twice, so a WaitUntil
    // whose condition holds the task would free it twice.
    while (!task->IsCompleted()) co_await engine::NextFrame{};
    try {
        task->GetResult();
    } catch (const engine::CloudServicesError&) {
        // Deliberately silent: the player never hears of the cloud services, and they are not retried.
    }
}
