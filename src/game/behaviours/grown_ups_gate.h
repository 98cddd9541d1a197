#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>

// Stands before anything that takes the child out of the game (a web page, the store): a grown-up holds
// the button for three seconds to go on, which a young child does not do by chance. Letting go early
// starts the count again; Cancel leaves the child where they were.
class GrownUpsGate final : public engine::Cloneable<GrownUpsGate> {
  public:
    static constexpr float HoldSeconds = 3;

    struct Texts {
        std::string Title;
        std::string Message;
        std::string Hold;
        std::string Cancel;
    };

    engine::ObjectRef<engine::GameObject> panel;
    engine::ObjectRef<engine::Text> title;
    engine::ObjectRef<engine::Text> message;
    engine::ObjectRef<engine::Button> hold;
    engine::ObjectRef<engine::Text> holdLabel;
    engine::ObjectRef<engine::Text> cancelLabel;
    // The bar that fills while the button is held.
    engine::ObjectRef<engine::RectTransform> progress;

    // Shows the gate; `pass` runs once a grown-up has held the button long enough.
    void Ask(Texts texts, std::function<void()> pass);
    // Closes the gate without going on.
    void Cancel();
    bool IsShown() const { return panel && panel->ActiveSelf(); }

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    void ShowProgress();

    std::function<void()> pending;
    float heldFor = 0;
};
