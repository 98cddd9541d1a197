#pragma once

namespace engine {

// The keyboard's text mode: an input field starts it when it takes the focus (a phone shows its keyboard,
// a desktop starts delivering composed text) and stops it when it lets go.
class ITextInput {
  public:
    virtual ~ITextInput() = default;
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    virtual bool TextInputActive() const = 0;
};

} // namespace engine
