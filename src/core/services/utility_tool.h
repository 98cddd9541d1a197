#pragma once

#include "core/modules/module_instance.h"
#include "core/services/animation_clip.h"
#include "engine/routine/frame_routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VeltorCore {

// Deferred and sequenced actions, plus a few small helpers. The routines run on the module's own object,
// which survives every change of screen, so a deferred action outlives the screen that asked for it.
class UtilityTool final : public ModuleInstance<UtilityTool> {
  public:
    static constexpr std::string_view ClassName = "UtilityTool";

    using Action = std::function<void()>;

    // Called once when the running action sequence has completed, then cleared; set it before starting.
    static inline Action OnSequenceRunningSucceeded;
    // The end signal of action sequences: an action calls it when its work is done.
    static void OnActionEnded();

    // Runs `action` after one second of real time.
    static void RunWithDelay(Action action);
    // Runs `action` after `delay` seconds of real time (0 counts as 1), whatever the time scale; an empty
    // handle when the tool is not registered.
    static engine::RoutineHandle RunWithDelay(float delay, Action action);
    static void StopRunWithDelay(engine::RoutineHandle routineWithDelay);
    // Runs `action` in the first frame whose test of `func` is true.
    static void RunAfterConditionExecuted(std::function<bool()> func, Action action);
    // Runs action k in the (k + 1)-th frame after the call.
    static void RunQueue(std::vector<Action> actions);
    // Runs the actions one after another, each once the one before has called OnActionEnded. The first
    // runs within this call; the others start at passes 0.5 s of game time apart.
    static void TryRunActionSequence(std::vector<Action> actions);

    // A text made of the object's name, its parent's name and place, its child count and its own place.
    static std::string GetId(const engine::GameObject& go);
    // Seconds from `time` to the device's local date and time now; negative for a time to come.
    static double GetSecSince(const engine::DateTime& time);
    // The length of the first clip named `animationName`; fails with "Unknown animation name".
    static float GetAnimationLength(std::span<const AnimationClip> clips, std::string_view animationName);
    // True with a chance of 1 in (100 / percentUse, whole part): 30 gives 1 in 3, 100 or more always.
    static bool CheckProbablyUseToHundredPercent(float percentUse);

    // The index of the current action of the running sequence.
    int CurrentAction() const { return currentAction; }

  protected:
    void Init() override;

  private:
    static constexpr int hundredPercent = 100;
    static constexpr double sequencePassSeconds = 0.5;

    static engine::FrameRoutine Routine(float sec, Action action);
    static engine::FrameRoutine RunAfter(std::function<bool()> del, Action action);
    static engine::FrameRoutine Qroutine(std::vector<Action> actions);
    engine::FrameRoutine RunActionSequence(std::vector<Action> actions);
    bool Check() const;

    int currentAction = 0;
    // One flag per action of the running sequence: the action has called the end signal.
    std::vector<bool> isActionEnded;
};

} // namespace VeltorCore
