#pragma once

#include "engine/scene/component.h"

namespace VeltorCore {

class ModuleManager;

// A service on a root object of the boot screen. The ModuleManager starts the modules one by one in
// ascending priority; each runs its own set-up and reports itself done.
class Module : public engine::Component {
  public:
    // The start-up protocol; only the ModuleManager calls it.
    virtual void Initialize() = 0;

    int GetPriority() const { return priority; }

    // Authored with the boot screen: lower priorities start first, and a parallel module lets the next
    // one start after a fixed safe time whether or not it has finished.
    void SetPriority(int value) { priority = value; }
    void SetNeedParallelInit(bool value) { needParallelInit = value; }

  protected:
    // The module's own set-up; it calls MarkAsInitialized once, here or later from a callback.
    virtual void Init() = 0;

    // Measured set-up seconds of every module completed so far.
    static inline double commonInitTime = 0;
    bool needParallelInit = false;

  private:
    friend class ModuleManager;

    int priority = 0;
};

} // namespace VeltorCore
