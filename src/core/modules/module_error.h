#pragma once

#include <stdexcept>

namespace VeltorCore {

// A failure of the module framework, raised with a fixed message and never caught inside the framework.
class ModuleError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace VeltorCore
