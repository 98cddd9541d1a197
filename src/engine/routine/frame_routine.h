#pragma once

#include "engine/routine/coroutine.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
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
// Resumes once the condition holds; the scheduler tests it once a frame.
//
// GCC 12 destroys the temporaries of a co_await operand twice. So the awaited object is trivially
// destructible (the condition lives on the heap until the routine takes it over), and a condition written
// inline must capture only references or plain values; a condition with owning captures is passed as a
// moved std::function, which leaves nothing behind in the temporary.
struct WaitUntil {
    template <class Condition>
    requires(!std::is_same_v<std::decay_t<Condition>, WaitUntil>) explicit WaitUntil(Condition&& condition)
        : condition(Adopt(std::forward<Condition>(condition))) {}

    std::function<bool()>* condition;

  private:
    template <class Condition>
    static std::function<bool()>* Adopt(Condition&& condition) {
        using Plain = std::decay_t<Condition>;
        static_assert(std::is_invocable_r_v<bool, Plain&>, "a WaitUntil condition returns bool");
        static_assert(
            std::is_trivially_destructible_v<Plain> ||
                (std::is_same_v<Plain, std::function<bool()>> && std::is_rvalue_reference_v<Condition&&>),
            "capture by reference, or pass std::move(aStdFunction): GCC 12 destroys co_await temporaries "
            "twice");
        auto* adopted = new std::function<bool()>(std::forward<Condition>(condition));
        // A moved-from std::function may keep its target (libc++'s does): empty it, so its captures go now.
        if constexpr (std::is_same_v<Plain, std::function<bool()>>) condition = nullptr;
        return adopted;
    }
};
static_assert(std::is_trivially_destructible_v<WaitUntil>);

namespace detail {
// The condition of a WaitUntil, owned by the waiting routine.
struct ConditionWait {
    std::shared_ptr<std::function<bool()>> Condition;
};
} // namespace detail

// Resumes once scaled game time reaches an absolute moment; used by repeating calls so they keep step.
struct WaitUntilGameTime {
    double Time = 0;
};

using RoutineWait =
    std::variant<NextFrame, WaitSeconds, WaitRealSeconds, detail::ConditionWait, WaitUntilGameTime>;

// A coroutine the per-frame scheduler resumes. Write it as a function returning FrameRoutine that uses
// `co_await WaitSeconds{0.5}` and the like, and start it with World::StartRoutine on a component.
// Pass what it needs as parameters: they live in the coroutine frame, while a lambda's captures do not.
class FrameRoutine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        FrameRoutine get_return_object() { return FrameRoutine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        template <class Wait>
        requires std::is_constructible_v<RoutineWait, Wait> coro::suspend_always
        await_transform(Wait request) {
            wait = request;
            return {};
        }
        coro::suspend_always await_transform(WaitUntil request) {
            wait = detail::ConditionWait{std::shared_ptr<std::function<bool()>>(request.condition)};
            return {};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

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
