/*
 * Runs the module start-up as a chain: StartInitialize starts the first queued module, and each
 * OnInitialized call brings HandleInitialized to start the next until the queue is empty. The
 * state is static, so constructing a manager resets the queue for the whole process.
 */
#include "core/modules/module_manager.h"

#include "engine/base/log.h"

namespace VeltorCore {

ModuleManager::ModuleManager(ModuleList modulesList) {
    modules = {};
    Enqueue(modulesList);
    OnInitialized.Clear();
    // First in the list, so the next module is started before listeners added later hear of this
    // completion.
    OnInitialized.Add(&ModuleManager::HandleInitialized);
}

void ModuleManager::AddNewModules(ModuleList modulesList) {
    Enqueue(modulesList);
}

void ModuleManager::StartInitialize() {
    Module* first = NextModule().Get();
    if (!first) {
        engine::Log::Warning("ModuleManager has no module to start");
        return;
    }
    first->Initialize();
}

void ModuleManager::HandleInitialized(Module&) {
    if (Module* next = NextModule().Get())
        next->Initialize();
    else
        OnAllInitialized.Invoke();
}

void ModuleManager::ResetForTests() {
    modules = {};
    OnAllInitialized.Clear();
    OnInitialized.Clear();
    Module::commonInitTime = 0;
}

void ModuleManager::Enqueue(ModuleList modulesList) {
    for (const auto& module : modulesList) {
        if (!module) {
            engine::Log::Warning("ModuleManager skips an empty module slot");
            continue;
        }
        // The priority is read here once; a later SetPriority does not move a queued module.
        modules.Enqueue(module->GetPriority(), module);
    }
}

engine::ObjectRef<Module> ModuleManager::NextModule() {
    if (modules.Count() <= 0) return nullptr;
    return modules.Dequeue();
}

} // namespace VeltorCore
