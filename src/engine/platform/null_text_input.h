#pragma once

#include "engine/platform/text_input.h"

#include <string>

namespace engine {

// Text input where there is no keyboard to switch: only remembers whether it was asked to be on and the
// text it was last told, so tests can see that a field started, followed and stopped it.
class NullTextInput final : public ITextInput {
  public:
    void StartTextInput() override { active = true; }
    void StopTextInput() override { active = false; }
    bool TextInputActive() const override { return active; }
    void FollowField(const EditedField& field) override {
        FollowedText = field.Text;
        FollowedCaret = field.Caret;
    }

    std::string FollowedText;
    size_t FollowedCaret = 0;

  private:
    bool active = false;
};

} // namespace engine
