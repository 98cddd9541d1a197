#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

// Keys that press the button on the same object, as a tap on it would: only while the button is
// interactable and nothing covers it, and not while a text input takes the keyboard.
class KeyShortcut final : public Cloneable<KeyShortcut> {
  public:
    std::vector<Key> Keys;

    void Update() override;

  private:
    bool TapWouldReach() const;
};

} // namespace engine
