#pragma once

#include "engine/base/object.h"

#include <unordered_map>

namespace engine {

// Maps each object of a cloned template to its copy, so handles inside the template follow into the clone.
class CloneMap {
  public:
    void Add(const Object* original, Object* copy) { copies[original] = copy; }

    // A handle into the template becomes a handle into the clone; any other handle stays as it is.
    template <class T>
    ObjectRef<T> Remap(const ObjectRef<T>& handle) const {
        const auto found = copies.find(handle.Get());
        if (found == copies.end()) return handle;
        return ObjectRef<T>(dynamic_cast<T*>(found->second));
    }

  private:
    std::unordered_map<const Object*, Object*> copies;
};

} // namespace engine
