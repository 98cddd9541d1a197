/*
 * Supplies test modules whose initialization finishes at once, after a delay or not at all. Init
 * counts its calls, then either marks the module as initialized itself or leaves that to a routine
 * on the module's world. A test has to set SetUpSeconds before initialization starts, since Init
 * decides from it.
 */
#pragma once

#include "core/modules/module_instance.h"
#include "engine/routine/frame_routine.h"

#include <string_view>

// A module whose own set-up takes SetUpSeconds of game time: 0 completes inside Init, a negative time never.
template <class Self>
class ScriptedModule : public VeltorCore::ModuleInstance<Self> {
  public:
    double SetUpSeconds = 0;
    int InitCalls = 0;
    bool InstanceWasReachableInInit = false;

  protected:
    void Init() override {
        ++InitCalls;
        // Lets a test see that the static Instance already leads to this very object while Init
        // runs.
        InstanceWasReachableInInit = &Self::Instance() == this;
        if (SetUpSeconds == 0)
            this->MarkAsInitialized();
        else if (SetUpSeconds > 0)
            this->GetWorld().StartRoutine(*this, FinishAfter(this, SetUpSeconds));
    }

  private:
    // The coroutine holds its own copies of the pointer and the delay, since it resumes after Init
    // has returned.
    static engine::FrameRoutine FinishAfter(ScriptedModule* module, double seconds) {
        co_await engine::WaitSeconds{seconds};
        module->MarkAsInitialized();
    }
};

class Alpha final : public ScriptedModule<Alpha> {
  public:
    static constexpr std::string_view ClassName = "Alpha";
};

class Beta final : public ScriptedModule<Beta> {
  public:
    static constexpr std::string_view ClassName = "Beta";
};

class Gamma final : public ScriptedModule<Gamma> {
  public:
    static constexpr std::string_view ClassName = "Gamma";
};

// A module that keeps the framework's default set-up.
class Unfinished final : public VeltorCore::ModuleInstance<Unfinished> {
  public:
    static constexpr std::string_view ClassName = "Unfinished";
};
