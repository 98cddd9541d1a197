#pragma once

#include <concepts>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace EventBusSystem {

// What every subscriber is to the bus. Its one hook is private: only the bus asks a class which handler
// interfaces it declared, and Subscribes<...> answers for it.
class IGlobalSubscriber {
  public:
    virtual ~IGlobalSubscriber() = default;

  private:
    friend class EventBusHelper;
    virtual std::vector<std::type_index> HandlerTypes() const = 0;
};

// A handler interface derives from IGlobalSubscriber, and virtually, so that one object implementing
// several of them is still a single IGlobalSubscriber. A member-pointer conversion from a base is
// ill-formed exactly when the base is virtual (or ambiguous, or hidden), which is what tells them apart.
template <class T>
concept HandlerInterface = std::derived_from<T, IGlobalSubscriber> &&
    !std::is_convertible_v<void (IGlobalSubscriber::*)(), void (T::*)()>;

} // namespace EventBusSystem
