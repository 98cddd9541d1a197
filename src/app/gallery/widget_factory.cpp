/*
 * Assembles the gallery's composite widgets from the base builder's panels, groups and labels.
 * Each method makes a panel at the requested placement, adds the control component to it, builds
 * the child parts, and then hands those parts to the control. Coloured parts take the shared
 * accent material instead of a colour of their own, so they follow it when it changes. List reuses
 * TextButton for its entries.
 */
#include "gallery/widget_factory.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/shadow.h"

#include <fmt/format.h>

using engine::Color;
using engine::GameObject;
using engine::Place;
using engine::Placement;
using engine::RectTransform;

engine::Button& WidgetFactory::TextButton(GameObject& parent, std::string_view name, std::string label,
                                          const Placement& placement) const {
    GameObject& object = Panel(parent, name, placement, Color{});
    auto& background = *object.GetComponent<engine::Image>();
    background.SetMaterial(accent);
    auto& shadow = object.AddComponent<engine::Shadow>();
    shadow.SetEffectDistance({0, -2});
    shadow.SetEffectColor(Style.Shade);
    engine::Button& button = MakeButton(object);
    // The button's target graphic is the accent background, not the text.
    button.SetTargetGraphic(&background);
    Label(object, "Text", std::move(label), Placement::Fill(6),
          {.Bold = true, .Alignment = engine::TextAnchor::MiddleCenter, .Color = Look::Card});
    return button;
}

engine::Slider& WidgetFactory::Slider(GameObject& parent, std::string_view name,
                                      const Placement& placement) const {
    // The whole height takes the pointer, so the thin track is easy to hit.
    GameObject& object = Panel(parent, name, placement, Color{1, 1, 1, 0});
    auto& slider = object.AddComponent<engine::Slider>();
    Panel(object, "Background", Placement::Across(0.5f, 0, 8), Look::Line);

    // Has the same placement as the background track, so a full fill covers it exactly.
    GameObject& fillArea = Group(object, "Fill Area", Placement::Across(0.5f, 0, 8));
    GameObject& fill = Panel(fillArea, "Fill", Placement::Fill(), Color{});
    fill.GetComponent<engine::Image>()->SetMaterial(accent);

    GameObject& handleArea = Group(object, "Handle Slide Area", Placement::Fill());
    // Anchored from bottom to top with a size of 28 by -12: in a slider 48 units high the handle
    // is 28 wide and 36 high.
    GameObject& handle =
        Panel(handleArea, "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {28, -12}}, Look::Card);
    auto& shadow = handle.AddComponent<engine::Shadow>();
    shadow.SetEffectDistance({0, -2});
    shadow.SetEffectColor({0, 0, 0, 0.35f});
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    slider.SetHandleRect(handle.GetComponent<RectTransform>());
    slider.SetTargetGraphic(handle.GetComponent<engine::Image>());
    return slider;
}

engine::InputField& WidgetFactory::TextField(GameObject& parent, std::string_view name,
                                             std::string placeholder, const Placement& placement) const {
    GameObject& object = Panel(parent, name, placement, Look::Card);
    object.AddComponent<engine::Shadow>().SetEffectDistance({0, -1});
    auto& field = object.AddComponent<engine::InputField>();
    field.SetTargetGraphic(object.GetComponent<engine::Image>());
    // The placeholder and the text share the same inset of 12, so typed text begins where the hint
    // stood.
    auto& hint =
        Label(object, "Placeholder", std::move(placeholder), Placement::Fill(12), {.Color = Look::Muted});
    field.SetTextComponent(&Label(object, "Text", "", Placement::Fill(12)));
    field.SetPlaceholder(&hint);
    return field;
}

engine::Dropdown& WidgetFactory::Choice(GameObject& parent, std::string_view name,
                                        std::vector<std::string> options, const Placement& placement) const {
    GameObject& object = Panel(parent, name, placement, Look::Card);
    object.AddComponent<engine::Shadow>().SetEffectDistance({0, -1});
    auto& choice = object.AddComponent<engine::Dropdown>();
    choice.SetTargetGraphic(object.GetComponent<engine::Image>());
    // Keeps the opened entries at the 44-unit minimum the factory uses for its controls.
    choice.ItemHeight = 44;
    // The arrow is 24 wide and ends 12 short of the right edge, taking up 36 units; the caption's
    // right inset of 36 keeps long options clear of it.
    auto& arrow = Label(object, "Arrow", "\u25BC", {{1, 0}, {1, 1}, {1, 0.5f}, {-12, 0}, {24, 0}},
                        {.Size = 14, .Alignment = engine::TextAnchor::MiddleCenter, .Color = Look::Card});
    arrow.SetMaterial(accent);
    choice.SetCaptionText(&Label(object, "Label", "", Placement::Inset(12, 0, 36, 0)));
    choice.SetOptions(std::move(options));
    return choice;
}

engine::ScrollRect& WidgetFactory::List(GameObject& parent, std::string_view name, const Placement& placement,
                                        int rows, float rowHeight) const {
    GameObject& object = Panel(parent, name, placement, Look::Card);
    auto& scroll = object.AddComponent<engine::ScrollRect>();
    // The viewport is inset by 4, so scrolled entries are cut inside the card's edge, not on it.
    RectTransform& viewport = Place(object, "Viewport", Placement::Fill(4));
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    // The viewport takes the drags that fall between entries.
    viewport.GetGameObject().AddComponent<engine::Image>(Color{1, 1, 1, 0});

    const float spacing = 6;
    // Each row brings one gap, and a last one closes the column. For 24 rows of 48 the height is
    // 24 * 54 + 6 = 1302; the last entry starts at 1248 and ends at 1296, leaving 6 below.
    RectTransform& content =
        Place(viewport.GetGameObject(), "Content", Placement::Top(0, rows * (rowHeight + spacing) + spacing));
    // Object names count from 0 and labels from 1. Entries must stay the content's only children,
    // in this order, because the list page finds them by child index.
    for (int row = 0; row < rows; ++row)
        TextButton(content.GetGameObject(), std::to_string(row), fmt::format("Entry {}", row + 1),
                   Placement::Top(spacing + row * (rowHeight + spacing), rowHeight, spacing));
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    return scroll;
}
