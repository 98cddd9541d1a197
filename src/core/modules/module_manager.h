#pragma once

#include "core/modules/module.h"
#include "core/modules/multicast_action.h"
#include "core/modules/priority_queue.h"
#include "engine/base/object.h"

#include <span>

namespace VeltorCore {

// Starts the boot screen's modules one at a time in ascending priority, the next one when the current one
// counts as done. The boot screen makes one manager, but the queue and the callbacks belong to the process.
class ModuleManager {
  public:
    using ModuleList = std::span<const engine::ObjectRef<Module>>;

    // A fresh run: the queue holds exactly these modules and HandleInitialized is the only listener of
    // OnInitialized.
    explicit ModuleManager(ModuleList modulesList);
    // Queues more modules for the next StartInitialize; the listeners stay as they are.
    void AddNewModules(ModuleList modulesList);

    static void StartInitialize();
    // Starts the next module, or announces that all are done. Static, as it needs nothing of the object,
    // so the listener can never outlive the manager it came from.
    static void HandleInitialized(Module& module);

    // Called when a completion leaves no module waiting.
    static inline MulticastAction<> OnAllInitialized;
    // Called once per started module when it counts as done.
    static inline MulticastAction<Module&> OnInitialized;

    // Forgets the queue, every listener and the measured total, so that each test starts clean.
    static void ResetForTests();

  private:
    static void Enqueue(ModuleList modulesList);
    // The next queued module; empty when none is left or its object is gone.
    static engine::ObjectRef<Module> NextModule();

    static inline PriorityQueue<int, engine::ObjectRef<Module>> modules;
};

} // namespace VeltorCore
