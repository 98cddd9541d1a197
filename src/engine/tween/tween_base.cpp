/*
 * Empties the completion callback before calling it, so a nested call finds none.
 */
#include "engine/tween/tween_base.h"

#include <utility>

namespace engine {

void TweenBase::RunOnComplete() {
    if (auto callback = std::exchange(onComplete, nullptr)) callback();
}

} // namespace engine
