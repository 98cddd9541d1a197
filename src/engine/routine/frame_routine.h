#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

// What a suspended routine waits for. The scheduler reads it after every resume.
struct WaitSeconds {
    double Seconds = 0;
};
struct WaitRealSeconds {
    double Seconds = 0;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> Condition;
};
// Resumes once scaled game time reaches an absolute moment; used by repeating calls so they keep step.
struct WaitUntilGameTime {
    double Time = 0;
};

using RoutineWait = std::variant<NextFrame, WaitSeconds, WaitRealSeconds, WaitUntil, WaitUntilGameTime>;

// A coroutine the per-frame scheduler resumes. Write it as a function returning FrameRoutine that uses
// `co_await WaitSeconds{0.5}` and the like, and start it with World::StartRoutine on a component.
// Pass what it needs as parameters: they live in the coroutine frame, while a lambda's captures do not.
class FrameRoutine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        FrameRoutine get_return_object() { return FrameRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        template <class Wait>
        requires std::is_constructible_v<RoutineWait, Wait> std::suspend_always
        await_transform(Wait request) {
            wait = std::move(request);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    FrameRoutine() = default;
    FrameRoutine(FrameRoutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    FrameRoutine& operator=(FrameRoutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    FrameRoutine(const FrameRoutine&) = delete;
    FrameRoutine& operator=(const FrameRoutine&) = delete;
    ~FrameRoutine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    // Hands the coroutine over to the scheduler, which destroys it when it ends or is stopped.
    Handle Release() { return std::exchange(handle, {}); }

  private:
    explicit FrameRoutine(Handle handle) : handle(handle) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }

    Handle handle;
};

} // namespace engine
