#include "game/behaviours/grown_ups_gate.h"

#include "core/screen_fit/safe_area_fit.h"
#include "engine/scene/world.h"
#include "game/screens/pages.h"

using engine::GameObject;
using engine::Placement;

// The gate over everything the game shows, the first-launch notice included: a title, what to do, the
// button to hold with the bar that fills while it is held, and Cancel.
void BuildGrownUpsGate(const PageBuilder& make, GameObject& fullScreen) {
    constexpr float cardWidth = 450 - 2 * Look::Margin;
    constexpr float titleHeight = 32;
    constexpr float messageTop = Look::Margin + titleHeight + 8;
    constexpr float messageHeight = 72;
    constexpr float holdTop = messageTop + messageHeight + 8;
    constexpr float barTop = holdTop + Look::ControlHeight + 8;
    constexpr float barHeight = 8;
    constexpr float cancelTop = barTop + barHeight + 12;
    constexpr float cardHeight = cancelTop + Look::ControlHeight + Look::Margin;
    // The gate's keeper stays active, so the game finds it while the gate is closed.
    GameObject& keeper = make.Group(fullScreen, "GrownUpsGate", Placement::Fill());
    auto& gate = keeper.AddComponent<GrownUpsGate>();
    GameObject& page = make.Panel(keeper, SceneName::Gate, Placement::Fill(), Look::Dim);
    GameObject& holder = make.Group(page, SceneName::DialogPanel, Placement::Fill());
    holder.AddComponent<SafeAreaFit>().SetSlideSeconds(Look::BannerSlideSeconds);
    GameObject& card = make.Card(holder, SceneName::DialogCard,
                                 Placement::At({0.5f, 0.5f}, {0, 0}, {cardWidth, cardHeight}));
    gate.panel = page;
    gate.title =
        make.Label(card, "Title", "", Placement::Top(Look::Margin, titleHeight, Look::Margin),
                   {.Size = Look::HeadingSize, .Bold = true, .Alignment = engine::TextAnchor::MiddleCenter});
    gate.message = make.Label(card, "Message", "", Placement::Top(messageTop, messageHeight, Look::Margin),
                              {.Alignment = engine::TextAnchor::MiddleCenter});
    // Holding the button is its whole action: the gate counts the time it is pressed.
    LabeledButton hold =
        make.ButtonWith(card, "Hold", Placement::Top(holdTop, Look::ControlHeight, Look::Margin), "", {});
    gate.hold = hold.Control;
    gate.holdLabel = hold.Label;
    GameObject& bar = make.Rounded(card, "Bar", Placement::Top(barTop, barHeight, Look::Margin), Look::Line);
    GameObject& fill = make.Rounded(bar, "Fill", Placement::Fill(), Look::Ink);
    gate.progress = engine::RectTransform::Of(fill);
    LabeledButton cancel = make.ButtonWith(
        card, "Cancel", Placement::Top(cancelTop, Look::ControlHeight, Look::Margin), "",
        [](GameManager& game) {
            if (auto* found = game.GetWorld().FindObjectOfType<GrownUpsGate>()) found->Cancel();
        },
        ButtonLook::Plain);
    gate.cancelLabel = cancel.Label;
    page.SetActive(false);
}
