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
    // a frame, until stopped or its owner goes.
    RoutineHandle StartRepeating(Object& owner, std::function<void()> call, double delay, double interval);

    void Stop(RoutineHandle handle);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // One pass: resumes every routine whose wait is over.
    void Resume();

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
