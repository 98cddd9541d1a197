#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_target.h"

#include <functional>

namespace engine {

// What a value tween and a sequence share: the handle, the clock, the target and the completion callback.
// The manager owns every one; a reference to it is for configuring it right after it is made.
class TweenBase {
  public:
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    TweenHandle Handle() const { return handle; }
    const TweenTarget& Target() const { return target; }

  protected:
    // A step that lands this close to the end counts as reaching it: frame times arrive as floats, and an
    // interval of 0.3 s stepped by 0.1 s must end on the third frame.
    static constexpr double EndTolerance = 1e-6;

    explicit TweenBase(TweenHandle handle) : handle(handle) {}

    bool IsKilled() const { return killed; }
    // Runs the completion callback; it can run only once.
    void RunOnComplete();

    bool realTime = false;
    TweenTarget target;
    std::function<void()> onComplete;

  private:
    friend class TweenManager;
    friend class Sequence;

    // Moves on by `seconds`; true once the end is reached.
    virtual bool Advance(double seconds) = 0;
    // Jumps to the end, doing on the way whatever is still to do except the completion callback.
    virtual void Finish() = 0;

    TweenHandle handle;
    // Made during this frame: the frame's time had already passed, so it first moves on the next one.
    long bornFrame = 0;
    bool killed = false;
};

} // namespace engine
