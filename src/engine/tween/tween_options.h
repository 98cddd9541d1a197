#pragma once

#include "engine/tween/tween_base.h"

#include <functional>
#include <utility>

namespace engine {

// The settings every tween and sequence takes, returning the concrete type so a chain can go on with
// that type's own settings.
template <class Derived>
class TweenOptions : public TweenBase {
  public:
    // On the real clock the tween moves by unscaled frame time and keeps going at a time scale of 0.
    Derived& SetRealTime(bool value = true) {
        realTime = value;
        return Self();
    }
    // Both setters take their value and move it in; clang-tidy 14 does not see the move inside a template.
    Derived& SetTarget(TweenTarget value) { // NOLINT(performance-unnecessary-value-param)
        target = std::move(value);
        return Self();
    }
    // Runs once when the end is reached, or when the tween is killed with completing.
    Derived& OnComplete(std::function<void()> callback) { // NOLINT(performance-unnecessary-value-param)
        onComplete = std::move(callback);
        return Self();
    }

  protected:
    using TweenBase::TweenBase;

  private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

} // namespace engine
