#pragma once

#include "engine/base/object.h"
#include "engine/routine/frame_routine.h"
#include "engine/routine/routine_handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameTime;

// Runs the routines started on objects (the world starts them on components): resumes each once its wait
// is over, once per frame, and drops it when it ends, is stopped, or its owner is destroyed.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const GameTime& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body at once up to its first wait, then leaves it to Resume.
    RoutineHandle Start(Object& owner, FrameRoutine routine);
    // Calls `call` first after `delay` seconds of game time, then every `interval` seconds, at most once
    // a frame, until stopped or its owner goes. While `restsWhile` holds the call would do nothing, so it
    // is never what a sleeping loop must wake for (it still runs in every frame it is due).
    RoutineHandle StartRepeating(Object& owner, std::function<void()> call, double delay, double interval,
                                 std::function<bool()> restsWhile = {});

    void Stop(RoutineHandle handle);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // One pass: resumes every routine whose wait is over.
    void Resume();
    // Real seconds from the last pass until some routine is due, infinity when none waits for anything.
    // One that waits for the next frame or a condition counts as due after ConditionPollSeconds: a
    // sleeping loop tests those as often as the game's tick.
    double SecondsUntilDue() const;
    static constexpr double ConditionPollSeconds = 0.1;

  private:
    struct Entry;

    bool Advance(Entry& entry);
    void Arm(Entry& entry);
    bool Ready(Entry& entry) const;
    static void Finish(Entry& entry);

    const GameTime& time;
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    std::uint64_t pass = 0;
    bool resuming = false;
};

} // namespace engine
