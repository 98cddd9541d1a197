#pragma once

#include "engine/base/object.h"

#include <concepts>

namespace engine {

// What a tween animates, so all tweens of one thing can be killed together. An engine object is watched
// through its weak handle: once it is destroyed its tweens are dropped. Any other pointer is a plain key.
class TweenTarget {
  public:
    TweenTarget() = default;
    TweenTarget(const Object& object) : key(&object), object(&object), watched(true) {}
    // A pointer to an engine object names the object itself, so `panel` and `&panel` are the same target.
    template <class T>
    TweenTarget(const T* pointer) {
        if constexpr (std::derived_from<T, Object>) {
            if (pointer) *this = TweenTarget(static_cast<const Object&>(*pointer));
        } else {
            key = pointer;
        }
    }

    // No target matches nothing, not even another empty target.
    bool SameAs(const TweenTarget& other) const { return key != nullptr && key == other.key; }
    // The watched object has been destroyed.
    bool IsGone() const { return watched && !object; }

  private:
    const void* key = nullptr;
    ObjectRef<const Object> object;
    bool watched = false;
};

} // namespace engine
