/*
 * Keeps a chosen index within a list of option texts and builds a temporary popup of buttons for
 * picking another. A left click leads to Show, which puts a blocker and then the list under the
 * canvas root; a tap on a row goes through Choose to Set, and Hide takes both objects down. The
 * popup hangs from the canvas rather than from the dropdown, so disabling or destroying the
 * dropdown has to call Hide itself.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

// Hide comes first because the rows of an open list carry indices into the old options. A value of
// 4 with three new options becomes 2.
void Dropdown::SetOptions(std::vector<std::string> texts) {
    Hide();
    options = std::move(texts);
    value = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    captionText = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->SetText(options.empty() ? std::string() : options[static_cast<size_t>(value)]);
}

// Compares after clamping: with three options and value 2, asking for 7 gives 2 again and the
// listeners stay quiet. Value and caption are updated before the listeners run, so one that reads
// the dropdown back sees the new choice.
void Dropdown::Set(int index, bool notify) {
    const int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = clamped != value;
    value = clamped;
    RefreshShownValue();
    if (changed && notify) OnValueChanged.Invoke(value);
}

void Dropdown::Choose(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty() || !IsInteractable()) return;
    const RectTransform* own = GetComponent<RectTransform>();
    Canvas* canvas = own ? own->GetCanvas() : nullptr;
    if (!canvas) return;
    GameObject& root = canvas->GetGameObject();

    // Last under the canvas, so both draw over everything and are hit first.
    GameObject& shield = root.CreateChild("Dropdown Blocker");
    RectTransform& shieldRect = RectTransform::Of(shield);
    shieldRect.SetAnchors({0, 0}, {1, 1});
    shieldRect.SetSizeDelta({0, 0});
    // Fully transparent, but still a graphic: the pointer finds objects through their graphics, so
    // without it a tap beside the list would miss the button.
    shield.AddComponent<Image>(Color{0, 0, 0, 0});
    shield.AddComponent<Button>().OnClick.AddListener(*this, &Dropdown::Hide);
    popup.blocker = &shield;

    // Ten options at 40 units make 400 of content in a 300-unit list, leaving 100 to scroll.
    // Option 5 would start at 200, so the offset below stops at 100.
    const float contentHeight = ItemHeight * static_cast<float>(options.size());
    const float height = std::min(contentHeight, MaxListHeight);
    GameObject& panel = root.CreateChild("Dropdown List");
    RectTransform::Of(panel).SetAnchors({0, 0}, {0, 0});
    popup.list = &panel;
    PlaceList();
    panel.AddComponent<Image>(ListColor);
    panel.AddComponent<RectMask>();
    auto& scroll = panel.AddComponent<ScrollRect>();
    scroll.Movement = MovementType::Clamped;

    GameObject& content = panel.CreateChild("Content");
    RectTransform& contentRect = RectTransform::Of(content);
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, contentHeight});
    // The chosen option in view, as near the top as the list allows.
    contentRect.SetAnchoredPosition(
        {0, std::clamp(ItemHeight * static_cast<float>(value), 0.0f, contentHeight - height)});
    scroll.SetContent(&contentRect);
    for (size_t index = 0; index < options.size(); ++index) BuildItem(content, static_cast<int>(index));
}

void Dropdown::PlaceList() {
    const RectTransform* own = GetComponent<RectTransform>();
    GameObject* panel = popup.list.Get();
    if (!own || !panel) return;
    const Rect at = own->WorldRect();
    popup.placedAt = at;
    const float height = std::min(ItemHeight * static_cast<float>(options.size()), MaxListHeight);
    // Below the dropdown when there is room, else above it.
    const bool below = at.y - height >= 0;
    RectTransform& panelRect = RectTransform::Of(*panel);
    // The pivot picks the edge of the list that touches the field: its top when below, its bottom
    // when above. With the field's lower edge at y 250, a 300-unit list would end at -50, so it
    // goes above.
    panelRect.SetPivot({0, below ? 1.0f : 0.0f});
    panelRect.SetAnchoredPosition({at.x, below ? at.y : at.Max().y});
    panelRect.SetSizeDelta({at.width, height});
}

void Dropdown::Update() {
    Selectable::Update();
    // The open list stays with its field when the window's shape moves the field.
    const RectTransform* own = GetComponent<RectTransform>();
    if (IsExpanded() && own && own->WorldRect() != popup.placedAt) PlaceList();
}

void Dropdown::BuildItem(GameObject& content, int index) {
    GameObject& item = content.CreateChild("Item " + std::to_string(index));
    RectTransform& itemRect = RectTransform::Of(item);
    itemRect.SetAnchors({0, 1}, {1, 1});
    itemRect.SetPivot({0.5f, 1});
    itemRect.SetAnchoredPosition({0, -ItemHeight * static_cast<float>(index)});
    itemRect.SetSizeDelta({0, ItemHeight});
    item.AddComponent<Image>(index == value ? ChosenItemColor : ItemColor);
    // The index is captured by value and the dropdown arrives as an argument, so the row keeps no
    // raw pointer to it.
    item.AddComponent<Button>().OnClick.AddListener<Dropdown>(
        *this, std::function<void(Dropdown&)>([index](Dropdown& dropdown) { dropdown.Choose(index); }));

    GameObject& label = item.CreateChild("Item Label");
    RectTransform& labelRect = RectTransform::Of(label);
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetOffsetMin({10, 0});
    labelRect.SetOffsetMax({-10, 0});
    Text& text = label.AddComponent<Text>(options[static_cast<size_t>(index)], ItemFontSize);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetColor(ItemTextColor);
    text.SetRaycastTarget(false);
}

// Also runs when nothing is open, as from SetOptions, and then just clears empty references.
// Clearing them makes IsExpanded false at once.
void Dropdown::Hide() {
    World& world = GetWorld();
    if (GameObject* panel = popup.list.Get()) world.Destroy(*panel);
    if (GameObject* shield = popup.blocker.Get()) world.Destroy(*shield);
    popup.list = nullptr;
    popup.blocker = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.Button != PointerButton::Left || !IsInteractable()) return;
    Show();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    OnValueChanged.OnCloned(map);
    // Left as it was, the copy would write its choice into the original's caption.
    captionText = map.Remap(captionText);
}

} // namespace engine
