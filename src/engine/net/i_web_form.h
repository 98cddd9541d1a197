#pragma once

#include "engine/net/form_fields.h"

namespace engine {

// The deployment's web form, as the game posts to it: Post returns at once, and the form is delivered in
// the background, now or on a later try. The address is the program's setting, never the caller's.
class IWebForm {
  public:
    virtual ~IWebForm() = default;

    virtual void Post(FormFields fields) = 0;
};

} // namespace engine
