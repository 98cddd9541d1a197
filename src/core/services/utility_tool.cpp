/*
 * Runs callbacks later by starting routines on the tool, and adds small helpers for ids, elapsed
 * time, clip lengths and chance. An action sequence has two sides: RunActionSequence polls and
 * starts the actions, while the actions report back through the static OnActionEnded. The two meet
 * in currentAction and isActionEnded, which exist once per tool, so one sequence at a time can be
 * tracked.
 */
#include "core/services/utility_tool.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/i_random.h"
#include "engine/services/world_random.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace VeltorCore {

namespace {

void RunIfPresent(const UtilityTool::Action& action) {
    if (action) action();
}

} // namespace

void UtilityTool::Init() {
    MarkAsInitialized();
}

void UtilityTool::OnActionEnded() {
    UtilityTool* tool = instance.Get();
    if (!tool || tool->currentAction < 0) return;
    const auto index = static_cast<size_t>(tool->currentAction);
    // The signal is credited to the current index, whoever sends it. An action must therefore
    // signal only once: a repeat after the index has moved on would count for the next action.
    if (index < tool->isActionEnded.size()) tool->isActionEnded[index] = true;
}

void UtilityTool::RunWithDelay(Action action) {
    UtilityTool& tool = Instance();
    tool.GetWorld().StartRoutine(tool, Routine(0, std::move(action)));
}

engine::RoutineHandle UtilityTool::RunWithDelay(float delay, Action action) {
    UtilityTool* tool = instance.Get();
    if (!tool) return {};
    return tool->GetWorld().StartRoutine(*tool, Routine(delay, std::move(action)));
}

void UtilityTool::StopRunWithDelay(engine::RoutineHandle routineWithDelay) {
    if (UtilityTool* tool = instance.Get()) tool->GetWorld().StopRoutine(routineWithDelay);
}

void UtilityTool::RunAfterConditionExecuted(std::function<bool()> func, Action action) {
    UtilityTool& tool = Instance();
    tool.GetWorld().StartRoutine(tool, RunAfter(std::move(func), std::move(action)));
}

void UtilityTool::RunQueue(std::vector<Action> actions) {
    UtilityTool& tool = Instance();
    tool.GetWorld().StartRoutine(tool, Qroutine(std::move(actions)));
}

void UtilityTool::TryRunActionSequence(std::vector<Action> actions) {
    UtilityTool& tool = Instance();
    if (actions.empty()) {
        engine::Log::Warning("UtilityTool: an action sequence needs at least one action");
        return;
    }
    // The flags must be in place before the routine starts, because the first action runs within
    // StartRoutine and may signal its end at once.
    tool.isActionEnded.assign(actions.size(), false);
    tool.GetWorld().StartRoutine(tool, tool.RunActionSequence(std::move(actions)));
}

std::string UtilityTool::GetId(const engine::GameObject& go) {
    std::string prefix = go.Name();
    if (const engine::GameObject* parent = go.Parent())
        prefix =
            fmt::format("{}{}{}_{}", go.Name(), parent->Name(), parent->SiblingIndex(), parent->ChildCount());
    // "Coin" without children at place 2, under "Row" at place 1 with 4 children, gives
    // "CoinRow1_40_2". The text changes when the object is moved among its siblings or gains a
    // child.
    return fmt::format("{}{}_{}", prefix, go.ChildCount(), go.SiblingIndex());
}

double UtilityTool::GetSecSince(const engine::DateTime& time) {
    const engine::DateTime now = engine::DateTime::Local(engine::World::Current().Clock().WallTime());
    // Both sides as plain calendar readings, the way the device's clock shows them.
    return std::chrono::duration<double>(now.ToTimePointUtc() - time.ToTimePointUtc()).count();
}

float UtilityTool::GetAnimationLength(std::span<const AnimationClip> clips, std::string_view animationName) {
    const auto clip = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& candidate) {
        return candidate.Name == animationName;
    });
    if (clip == clips.end()) throw std::out_of_range("Unknown animation name");
    return clip->Length;
}

bool UtilityTool::CheckProbablyUseToHundredPercent(float percentUse) {
    // Neither zero nor NaN gives a quotient that can be turned into a whole number, so both count
    // as no chance.
    if (percentUse == 0 || std::isnan(percentUse)) return false;
    const float quotient = static_cast<float>(hundredPercent) / percentUse;
    // A tiny percentage overflows the quotient; it stops at the ends of the int range.
    const int divisor = quotient >= 2147483648.0f    ? INT_MAX
                        : quotient <= -2147483648.0f ? INT_MIN
                                                     : static_cast<int>(quotient);
    // A divisor of 1 or less leaves only 0 to draw, so the test always succeeds.
    return engine::WorldRandom().Range(0, divisor) == 0;
}

engine::FrameRoutine UtilityTool::Routine(float sec, Action action) {
    // A delay of nothing would still wait for the next frame; the tool's bare delay is one second.
    if (sec == 0) sec = 1;
    co_await engine::WaitRealSeconds{sec};
    // Calling an empty std::function would throw, so a missing action is logged instead, once the
    // delay has passed.
    if (!action) {
        engine::Log::Error("UtilityTool: a delayed action is missing\n{}", engine::Log::StackTrace());
        co_return;
    }
    action();
}

engine::FrameRoutine UtilityTool::RunAfter(std::function<bool()> del, Action action) {
    co_await engine::WaitUntil{std::move(del)};
    RunIfPresent(action);
}

engine::FrameRoutine UtilityTool::Qroutine(std::vector<Action> actions) {
    // This wait keeps the first action out of the caller's frame. An empty action still uses up
    // its frame, so those after it keep their places.
    co_await engine::NextFrame{};
    for (const Action& action : actions) {
        RunIfPresent(action);
        co_await engine::NextFrame{};
    }
}

engine::FrameRoutine UtilityTool::RunActionSequence(std::vector<Action> actions) {
    // Local to this routine, unlike the end flags, so a newer sequence cannot change it.
    std::vector<bool> isActionRunning(actions.size(), false);
    // Reset before the first action runs, so that an immediate end signal lands on flag 0. Reading
    // actions[0] relies on the caller having refused an empty list.
    currentAction = 0;
    RunIfPresent(actions[0]);
    isActionRunning[0] = true;
    while (!Check()) {
        co_await engine::WaitSeconds{sequencePassSeconds};
        // Read again after the wait, since a newer sequence may have reset the shared index in the
        // meantime.
        const auto index = static_cast<size_t>(currentAction);
        // A newer sequence has replaced the flags and moves the shared index past this one's actions.
        if (currentAction < 0 || index >= actions.size() || index >= isActionEnded.size()) {
            engine::Log::Warning("UtilityTool: an action sequence was replaced by a newer one and stops");
            co_return;
        }
        if (isActionEnded[index]) {
            // Moving on and starting are separate passes: the next action starts one pass, 0.5 s
            // of game time, after the end was noticed.
            ++currentAction;
        } else if (isActionRunning[index]) {
            co_await engine::NextFrame{};
        } else {
            RunIfPresent(actions[index]);
            isActionRunning[index] = true;
        }
    }
    if (OnSequenceRunningSucceeded) {
        // Calling a copy keeps the running function alive even if the callback assigns the static
        // anew.
        const Action succeeded = OnSequenceRunningSucceeded;
        succeeded();
        OnSequenceRunningSucceeded = nullptr;
    }
}

bool UtilityTool::Check() const {
    // True for an empty list as well.
    return std::all_of(isActionEnded.begin(), isActionEnded.end(), [](bool ended) { return ended; });
}

} // namespace VeltorCore
