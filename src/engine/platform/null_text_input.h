#pragma once

#include "engine/platform/text_input.h"

namespace engine {

// Text input where there is no keyboard to switch: only remembers whether it was asked to be on, so tests
// can see that a field started and stopped it.
class NullTextInput final : public ITextInput {
  public:
    void StartTextInput() override { active = true; }
    void StopTextInput() override { active = false; }
    bool TextInputActive() const override { return active; }

  private:
    bool active = false;
};

} // namespace engine
