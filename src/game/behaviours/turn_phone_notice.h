#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

class GameManager;

// Asks for the phone to be turned upright while it lies on its side: the game is a portrait column, and
// on a phone's short side its buttons and text would be too small for a finger and an eye. A window or a
// tablet on its side has room for the column and plays on.
class TurnPhoneNotice final : public engine::Cloneable<TurnPhoneNotice> {
  public:
    // The full-screen panel shown while the phone is on its side, and its message.
    engine::ObjectRef<engine::GameObject> panel;
    engine::ObjectRef<engine::Text> message;

    // From the first frame on, so nothing under it can be tapped while the phone lies on its side.
    void Start() override { Update(); }
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

    // Whether a screen of this many pixels and this density lies on its side too low for the column.
    static bool NeedsTurning(int widthPixels, int heightPixels, float dotsPerInch);
};
