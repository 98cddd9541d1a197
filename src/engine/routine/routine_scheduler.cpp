/*
 * Keeps coroutines and repeating calls as entries of one list and moves them on in passes.
 * Starting a coroutine runs it to its first wait and arms the entry with a deadline or frame; each
 * later pass asks Ready, then either fires the repeating call or lets Advance resume the coroutine
 * and arm its next wait. Stopping marks an entry and frees what it holds, but the entry stays
 * listed until the outermost pass ends, so a body may start or stop routines in the middle of one.
 * The sleep estimate reads the same deadlines without changing them.
 */
#include "engine/routine/routine_scheduler.h"

#include "engine/base/log.h"
#include "engine/time/game_time.h"

#include <algorithm>
#include <limits>

namespace engine {

// Lives on the heap, so a reference to it survives the list growing when a running body starts
// another routine. An empty coroutine handle means a repeating call, or an entry already finished,
// so stopped is tested first.
struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    ObjectRef<Object> owner;
    // Only compared by address in StopAll, never dereferenced.
    const Object* ownerKey = nullptr;
    FrameRoutine::Handle coroutine;
    // A repeating call instead of a coroutine.
    std::function<void()> repeatingCall;
    // Read only by SecondsUntilDue; it does not hold back the call in Resume.
    std::function<bool()> restsWhile;
    double interval = 0;
    // When the current wait ends.
    double deadline = 0;
    long armedFrame = 0;
    std::uint64_t armedPass = 0;
    // Set while the body or call is on the stack, which makes Finish put off freeing it.
    bool running = false;
    bool stopped = false;
};

RoutineScheduler::RoutineScheduler(const GameTime& time) : time(time) {}

// A coroutine handle does not own its frame, so each one still suspended has to be destroyed here.
RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries) Finish(*entry);
}

// The entry is listed before the body runs, so the body can already be stopped through its owner.
// A body that ends, fails or is stopped before its first wait gives an empty handle.
RoutineHandle RoutineScheduler::Start(Object& owner, FrameRoutine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = &owner;
    entry->ownerKey = &owner;
    entry->coroutine = routine.Release();
    Entry& started = *entry;
    entries.push_back(std::move(entry));
    if (!Advance(started)) return {};
    return RoutineHandle(started.id);
}

RoutineHandle RoutineScheduler::StartRepeating(Object& owner, std::function<void()> call, double delay,
                                               double interval, std::function<bool()> restsWhile) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = &owner;
    entry->ownerKey = &owner;
    entry->repeatingCall = std::move(call);
    entry->restsWhile = std::move(restsWhile);
    entry->interval = std::max(interval, 0.0);
    entry->deadline = time.Time() + std::max(delay, 0.0);
    entry->armedFrame = time.FrameCount();
    entry->armedPass = pass;
    const RoutineHandle handle(entry->id);
    entries.push_back(std::move(entry));
    return handle;
}

// Ids start at 1, so an empty handle, id 0, matches nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries)
        if (entry->id == handle.Id() && !entry->stopped) Finish(*entry);
}

void RoutineScheduler::StopAll(const Object& owner) {
    for (auto& entry : entries)
        if (entry->ownerKey == &owner && !entry->stopped) Finish(*entry);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return entry->id == handle.Id() && !entry->stopped; });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return !entry->stopped; }));
}

void RoutineScheduler::Resume() {
    ++pass;
    // A body may call Resume itself. Only the outermost pass erases, since erasing in an inner one
    // would shift the indices the outer loop is using.
    const bool outerPass = !resuming;
    resuming = true;
    // Routines started during this pass are appended and wait for the next one.
    for (size_t index = 0, count = entries.size(); index < count; ++index) {
        Entry& entry = *entries[index];
        if (entry.stopped) continue;
        // An owner that has gone is noticed here, and the coroutine is destroyed without being
        // resumed.
        if (!entry.owner) {
            Finish(entry);
            continue;
        }
        if (!Ready(entry)) continue;
        if (!entry.coroutine) {
            entry.running = true;
            try {
                entry.repeatingCall();
            } catch (const std::exception& error) {
                Log::Error("A repeating call failed: {}", error.what());
            }
            entry.running = false;
            // The call stopped itself while running, so its captures are released only now.
            if (entry.stopped) {
                Finish(entry);
                continue;
            }
            // Counting from the old deadline keeps the rhythm: due at 10.0 with interval 0.5 and
            // run at 10.2, it is next due at 10.5. Run at 11.3, 10.5 is already past, so it
            // becomes 11.8.
            entry.deadline += entry.interval;
            // After a stall the call resumes its rhythm from now instead of firing to catch up.
            if (entry.deadline <= time.Time()) entry.deadline = time.Time() + entry.interval;
            entry.armedPass = pass;
            continue;
        }
        Advance(entry);
    }
    if (outerPass) {
        resuming = false;
        std::erase_if(entries, [](const auto& entry) { return entry->stopped; });
    }
}

double RoutineScheduler::SecondsUntilDue() const {
    constexpr double never = std::numeric_limits<double>::infinity();
    const double scale = std::max(0.0f, time.TimeScale);
    // Turns game time into real seconds: 2 seconds ahead at scale 0.5 is 4 real seconds. At scale
    // 0 game time stands still, so such a wait never comes due.
    const auto fromGameTime = [&](double deadline) {
        return scale > 0 ? (deadline - time.Time()) / scale : never;
    };
    double soonest = never;
    for (const auto& entry : entries) {
        if (entry->stopped || !entry->owner) continue;
        double due = never;
        if (!entry->coroutine) {
            if (!entry->restsWhile || !entry->restsWhile()) due = fromGameTime(entry->deadline);
        } else {
            due = std::visit(
                [&](const auto& request) -> double {
                    using Request = std::decay_t<decltype(request)>;
                    if constexpr (std::is_same_v<Request, NextFrame> ||
                                  std::is_same_v<Request, detail::ConditionWait>)
                        return ConditionPollSeconds;
                    else if constexpr (std::is_same_v<Request, WaitRealSeconds>)
                        return entry->deadline - time.RealtimeSinceStartup();
                    else
                        return fromGameTime(entry->deadline);
                },
                entry->coroutine.promise().wait);
        }
        soonest = std::min(soonest, std::max(due, 0.0));
    }
    return soonest;
}

// Returns true if the coroutine is waiting again. The promise can still be read after the body
// ends, because the final suspend keeps the frame until Finish destroys it.
bool RoutineScheduler::Advance(Entry& entry) {
    entry.running = true;
    entry.coroutine.resume();
    entry.running = false;
    auto& promise = entry.coroutine.promise();
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& error) {
            Log::Error("A frame routine failed and was stopped: {}", error.what());
        } catch (...) {
            Log::Error("A frame routine failed with an unknown error and was stopped");
        }
    }
    if (entry.stopped || entry.coroutine.done() || promise.failure) {
        Finish(entry);
        return false;
    }
    Arm(entry);
    return true;
}

// Turns the wait the coroutine has just stored in its promise into a deadline on the matching
// clock. Next-frame and condition waits have none; Ready tests them directly.
void RoutineScheduler::Arm(Entry& entry) {
    entry.armedFrame = time.FrameCount();
    entry.armedPass = pass;
    const auto& wait = entry.coroutine.promise().wait;
    if (const auto* scaled = std::get_if<WaitSeconds>(&wait))
        entry.deadline = time.Time() + scaled->Seconds;
    else if (const auto* real = std::get_if<WaitRealSeconds>(&wait))
        entry.deadline = time.RealtimeSinceStartup() + real->Seconds;
    else if (const auto* moment = std::get_if<WaitUntilGameTime>(&wait))
        entry.deadline = moment->Time;
}

bool RoutineScheduler::Ready(Entry& entry) const {
    // Nothing resumes in the pass that armed it.
    if (entry.armedPass == pass) return false;
    if (!entry.coroutine) return time.Time() >= entry.deadline;
    const auto& wait = entry.coroutine.promise().wait;
    return std::visit(
        [&](const auto& request) -> bool {
            using Request = std::decay_t<decltype(request)>;
            // Needs a later frame, not just a later pass, so several passes within one frame
            // resume it at most once.
            if constexpr (std::is_same_v<Request, NextFrame>)
                return time.FrameCount() > entry.armedFrame;
            else if constexpr (std::is_same_v<Request, WaitRealSeconds>)
                return time.RealtimeSinceStartup() >= entry.deadline;
            else if constexpr (std::is_same_v<Request, detail::ConditionWait>)
                return !request.Condition || !*request.Condition || (*request.Condition)();
            else
                return time.Time() >= entry.deadline;
        },
        wait);
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.stopped = true;
    // A routine that stops itself is still on the stack; it is freed when its resume returns.
    if (entry.running) return;
    entry.repeatingCall = nullptr;
    entry.restsWhile = nullptr;
    if (entry.coroutine) entry.coroutine.destroy();
    // Clearing the handle makes a second Finish harmless, as the frame must be destroyed only
    // once.
    entry.coroutine = {};
}

} // namespace engine
