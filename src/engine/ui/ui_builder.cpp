/*
 * Creates UI objects as placed children and adds the components that give them the builder's
 * style. The richer shapes stand on the simpler ones: a group is the bare placed object, panels
 * and pictures add an image to it, and a card adds a shadow to a rounded panel. The methods change
 * the scene but not the builder, so one builder can make many screens.
 */
#include "engine/ui/ui_builder.h"

#include "engine/ui/button_press_animation.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

namespace engine {

GameObject& UiBuilder::Group(GameObject& parent, std::string_view name, const Placement& placement) const {
    return Place(parent, name, placement).GetGameObject();
}

GameObject& UiBuilder::Panel(GameObject& parent, std::string_view name, const Placement& placement,
                             Color fill) const {
    GameObject& panel = Group(parent, name, placement);
    panel.AddComponent<Image>(fill);
    return panel;
}

GameObject& UiBuilder::Rounded(GameObject& parent, std::string_view name, const Placement& placement,
                               Color fill) const {
    // Without a sprite the panel is a plain rectangle, and Card builds on it just the same.
    if (style.RoundedSprite.empty()) return Panel(parent, name, placement, fill);
    GameObject& panel = Group(parent, name, placement);
    auto& image = panel.AddComponent<Image>(std::string(style.RoundedSprite), style.RoundedBorder);
    image.SetPixelsPerUnitMultiplier(style.RoundedPixelsPerUnit);
    image.SetColor(fill);
    return panel;
}

GameObject& UiBuilder::Card(GameObject& parent, std::string_view name, const Placement& placement) const {
    GameObject& card = Rounded(parent, name, placement, style.Card);
    // The shadow sits on the image's own object, because UiSystem applies an object's shadows to
    // that object's graphics only.
    auto& shadow = card.AddComponent<Shadow>();
    shadow.SetEffectDistance(style.ShadeOffset);
    shadow.SetEffectColor(style.Shade);
    return card;
}

Image& UiBuilder::Picture(GameObject& parent, std::string_view name, const Placement& placement,
                          std::string_view sprite, Color tint) const {
    auto& image = Group(parent, name, placement).AddComponent<Image>(std::string(sprite));
    image.SetColor(tint);
    image.SetPreserveAspect(true);
    // Raycasts pass over the picture, so an icon placed on a button does not take the hit from it.
    image.SetRaycastTarget(false);
    return image;
}

Image& UiBuilder::Picture(GameObject& parent, std::string_view name, const Placement& placement,
                          std::string_view sprite) const {
    return Picture(parent, name, placement, sprite, style.Ink);
}

Text& UiBuilder::Label(GameObject& parent, std::string_view name, std::string text,
                       const Placement& placement, const LabelStyle& textStyle) const {
    // An unset size or colour falls back to the style, while a size explicitly set to 0 is kept.
    auto& label = Group(parent, name, placement)
                      .AddComponent<Text>(std::move(text), textStyle.Size.value_or(style.BodySize));
    label.SetBold(textStyle.Bold);
    label.SetAlignment(textStyle.Alignment);
    label.SetRaycastTarget(false);
    label.SetBestFit(style.ShrinkTextToFit);
    label.SetColor(textStyle.Color.value_or(style.Ink));
    return label;
}

Button& UiBuilder::MakeButton(GameObject& object) const {
    auto& button = object.AddComponent<Button>();
    AnimatePress(button);
    return button;
}

// MakeButton already calls this, so a direct call is for a button made in another way. The trigger
// forwards press and release to the animation, whose `panel` is the button's own object.
void UiBuilder::AnimatePress(Button& button) {
    GameObject& object = button.GetGameObject();
    auto& animation = object.AddComponent<ButtonPressAnimation>();
    animation.panel = object;
    auto& trigger = object.AddComponent<PointerTrigger>();
    trigger.PointerDown.AddListener(animation, &ButtonPressAnimation::PointerDown);
    trigger.PointerUp.AddListener(animation, &ButtonPressAnimation::PointerUp);
}

} // namespace engine
