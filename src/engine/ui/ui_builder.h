#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_style.h"

#include <string>
#include <string_view>

namespace engine {

// Makes the common pieces of a screen in one style, each a named, placed child of `parent`.
class UiBuilder {
  public:
    explicit UiBuilder(UiStyle style) : style(style) {}

    const UiStyle& Style() const { return style; }

    // An object with a rectangle and nothing drawn.
    GameObject& Group(GameObject& parent, std::string_view name, const Placement& placement) const;
    // A rectangle of one colour.
    GameObject& Panel(GameObject& parent, std::string_view name, const Placement& placement,
                      Color fill) const;
    // A panel with the style's rounded corners.
    GameObject& Rounded(GameObject& parent, std::string_view name, const Placement& placement,
                        Color fill) const;
    // A rounded panel in the card colour with the style's soft shadow.
    GameObject& Card(GameObject& parent, std::string_view name, const Placement& placement) const;
    // A sprite kept to its proportions, tinted, that lets taps through.
    Image& Picture(GameObject& parent, std::string_view name, const Placement& placement,
                   std::string_view sprite, Color tint) const;
    // The same in the style's ink.
    Image& Picture(GameObject& parent, std::string_view name, const Placement& placement,
                   std::string_view sprite) const;
    Text& Label(GameObject& parent, std::string_view name, std::string text, const Placement& placement,
                const LabelStyle& textStyle = {}) const;
    // Makes `object` a button on its own image, which shrinks while the button is pressed.
    Button& MakeButton(GameObject& object) const;
    // Gives the button's own object the shrink-on-press animation.
    static void AnimatePress(Button& button);

  private:
    UiStyle style;
};

} // namespace engine
