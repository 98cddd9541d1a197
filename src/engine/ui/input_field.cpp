/*
 * Feeds the frame's keystrokes into the buffer and carries the result to the label, the
 * placeholder, the caret object and the platform's text input. An edit starts in BeginEdit,
 * reached through OnSelect, and stops in EndEdit, reached on deselection, disabling, Enter or loss
 * of interactability. The editing flag gates both, so repeated calls do nothing. While editing,
 * Update reads the keyboard first and then places the caret, so the caret is laid out from the
 * text as it stands after this frame's keys.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/text_input.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/services/i_clipboard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <cmath>

namespace engine {

// The editing flag and blinkStart are left at their defaults. The three object references still
// name the source's objects until OnCloned remaps them.
InputField::InputField(const InputField& other)
    : Cloneable(other), ISelectHandler(other), IDeselectHandler(other), OnValueChanged(other.OnValueChanged),
      OnEndEdit(other.OnEndEdit), CaretBlinkRate(other.CaretBlinkRate), CaretWidth(other.CaretWidth),
      buffer(other.buffer), textComponent(other.textComponent), placeholder(other.placeholder),
      caret(other.caret) {}

// Compares the stored text rather than the argument, since the buffer may filter or cut it: with a
// limit of 3 and "abc" stored, setting "abcd" stores "abc" again and notifies no one.
void InputField::Set(std::string_view text, bool notify) {
    const std::string before = buffer.Text();
    buffer.SetText(text);
    ShowText();
    if (editing) FollowInKeyboard();
    if (notify && buffer.Text() != before) OnValueChanged.Invoke(buffer.Text());
}

// A cut made here reaches the label without invoking OnValueChanged.
void InputField::SetCharacterLimit(size_t limit) {
    buffer.SetCharacterLimit(limit);
    ShowText();
}

void InputField::SetTextComponent(Text* text) {
    textComponent = text;
    // Typed angle brackets are text, not tags.
    if (text) text->SetSupportRichText(false);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder = graphic;
    ShowText();
}

bool InputField::CaretVisible() const {
    if (!editing) return false;
    if (CaretBlinkRate <= 0) return true;
    const double period = 1.0 / CaretBlinkRate;
    // Visible for the first half of each period: at 0.85 blinks per second a period lasts about
    // 1.18 s, so the caret shows for about 0.59 s from blinkStart.
    return std::fmod(Now() - blinkStart, period) < period / 2;
}

void InputField::ActivateInputField() {
    // Selection goes through the event system when there is one, so that it knows which object is
    // selected; without one the field starts the edit itself.
    if (auto* events = GetWorld().GetSystem<EventSystem>())
        events->SetSelected(&GetGameObject());
    else
        OnSelect();
}

void InputField::DeactivateInputField() {
    EndEdit();
}

void InputField::OnSelect() {
    if (IsInteractable()) BeginEdit();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
    ShowCaret();
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    // Checked before the keyboard is read, so a field that has just stopped being interactable
    // takes none of this frame's keys.
    if (editing && !IsInteractable()) EndEdit();
    if (editing) ReadKeyboard();
    ShowCaret();
}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    OnValueChanged.OnCloned(map);
    OnEndEdit.OnCloned(map);
    textComponent = map.Remap(textComponent);
    placeholder = map.Remap(placeholder);
    caret = map.Remap(caret);
}

void InputField::BeginEdit() {
    // Selecting a field already being edited must not throw its caret back to the end.
    if (editing) return;
    editing = true;
    buffer.End();
    blinkStart = Now();
    if (auto* textInput = GetWorld().GetSystem<ITextInput>()) textInput->StartTextInput();
    FollowInKeyboard();
    ShowCaret();
}

void InputField::FollowInKeyboard() {
    auto* textInput = GetWorld().GetSystem<ITextInput>();
    if (!textInput) return;
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    // With no RectTransform or no window rectangle, an empty rectangle is sent.
    const auto area = rect ? rect->WindowRect() : std::nullopt;
    textInput->FollowField({buffer.Text(), buffer.CaretCodePoint(), area.value_or(PixelRect{})});
}

void InputField::EndEdit() {
    if (!editing) return;
    // Cleared before the selection is dropped: if that leads back here through OnDeselect, the
    // guard above returns and OnEndEdit is invoked once.
    editing = false;
    World& world = GetWorld();
    if (auto* textInput = world.GetSystem<ITextInput>()) textInput->StopTextInput();
    ShowCaret();
    // Clears the selection only while it is still this field, leaving one that has moved to
    // another control alone.
    if (auto* events = world.GetSystem<EventSystem>(); events && events->Selected() == &GetGameObject())
        events->SetSelected(nullptr);
    OnEndEdit.Invoke(buffer.Text());
}

void InputField::ReadKeyboard() {
    const Input& input = GetWorld().GetInput();
    bool changed = false;
    bool touched = false;
    for (const Keystroke& keystroke : input.Keystrokes()) {
        if (const auto* typed = std::get_if<std::string>(&keystroke)) {
            changed |= buffer.Insert(*typed);
            touched = true;
        } else if (const auto* whole = std::get_if<EditedText>(&keystroke)) {
            // This keystroke carries the whole text, not an insertion. The caret is set after
            // SetText, which leaves it at the end, and a move of the caret alone does not count as
            // a change.
            const std::string before = buffer.Text();
            buffer.SetText(whole->Text);
            buffer.SetCaretCodePoint(whole->Caret);
            changed |= buffer.Text() != before;
            touched = true;
        } else {
            touched |= ApplyEditingKey(std::get<Key>(keystroke), changed);
        }
    }
    // Moving the caret changes no text, yet it must restart the blink and be passed on to the text
    // input.
    if (touched) {
        blinkStart = Now();
        FollowInKeyboard();
    }
    // Listeners are told once for all of the frame's keystrokes, with the final text.
    if (changed) {
        ShowText();
        OnValueChanged.Invoke(buffer.Text());
    }
    // Handled after the loop, so text typed in the same frame is included in OnEndEdit. The flag
    // is tested again because a listener may have ended the edit.
    if (editing && input.KeyWentDown(Key::Enter)) EndEdit();
}

bool InputField::ApplyEditingKey(Key key, bool& changed) {
    switch (key) {
    case Key::Paste:
        // Pasted text passes the same filter and limit as typing, so a two-line "a", "b" arrives
        // as "ab".
        if (const auto* clipboard = GetWorld().GetSystem<IClipboard>())
            changed |= buffer.Insert(clipboard->GetText());
        return true;
    case Key::Backspace:
        changed |= buffer.Backspace();
        return true;
    case Key::Delete:
        changed |= buffer.Delete();
        return true;
    case Key::Left:
        buffer.Left();
        return true;
    case Key::Right:
        buffer.Right();
        return true;
    case Key::Home:
        buffer.Home();
        return true;
    case Key::End:
        buffer.End();
        return true;
    default:
        return false;
    }
}

void InputField::ShowText() {
    if (Text* text = textComponent.Get()) text->SetText(buffer.Text());
    if (Graphic* shown = placeholder.Get()) shown->SetEnabled(buffer.Text().empty());
}

// Creates the caret on first need as a child of the label, so its position is in the label's
// space; null while there is no label.
Image* InputField::EnsureCaret() {
    if (GameObject* existing = caret.Get()) return existing->GetComponent<Image>();
    Text* text = textComponent.Get();
    if (!text) return nullptr;
    GameObject& object = text->GetGameObject().CreateChild("Caret");
    RectTransform::Of(object);
    Image& image = object.AddComponent<Image>(text->GetColor());
    // Keeps the caret from catching pointer hits meant for what lies beneath it.
    image.SetRaycastTarget(false);
    caret = &object;
    return &image;
}

void InputField::ShowCaret() {
    Text* text = textComponent.Get();
    if (!CaretVisible() || !text || !text->GetRectTransform()) {
        if (GameObject* object = caret.Get(); object && object->ActiveSelf()) object->SetActive(false);
        return;
    }
    Image* image = EnsureCaret();
    if (!image) return;
    GameObject& object = image->GetGameObject();
    object.SetActive(true);
    image->SetColor(text->GetColor());

    const RectTransform& textRect = *text->GetRectTransform();
    const Canvas* canvas = textRect.GetCanvas();
    // Text is measured at its on-screen pixel size and scaled back to label units: font size 20 at
    // scale 2 is measured at 40 pixels, and a width of 100 pixels becomes 50 units. A zero scale
    // falls back to 1, which avoids dividing by zero.
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() * std::abs(textRect.WorldScale().y) : 1;
    const float pixels = text->FontSize() * (pixelsPerUnit > 0 ? pixelsPerUnit : 1);
    const UiSystem* ui = UiSystem::Find(*this);
    IFontMetrics* metrics = ui ? ui->Metrics() : nullptr;
    const auto width = [&](std::string_view part) {
        return metrics ? metrics->MeasureWidth(part, pixels, text->Bold()) / pixels * text->FontSize() : 0.0f;
    };
    const float lineHeight =
        metrics ? metrics->LineHeight(pixels) / pixels * text->FontSize() : text->FontSize();

    const Rect rect = textRect.GetRect();
    // Alignment values run row by row, three to a row: 5 gives column 2 (right) and row 1
    // (middle).
    const int column = static_cast<int>(text->Alignment()) % 3;
    const int row = static_cast<int>(text->Alignment()) / 3;
    const float lineWidth = width(buffer.Text());
    float left = rect.x;
    if (column == 1) left += (rect.width - lineWidth) / 2;
    if (column == 2) left += rect.width - lineWidth;
    float middle = rect.Center().y;
    // The y axis points up, so the top row hangs from the rectangle's maximum y.
    if (row == 0) middle = rect.Max().y - lineHeight / 2;
    if (row == 2) middle = rect.y + lineHeight / 2;

    RectTransform& caretRect = RectTransform::Of(object);
    caretRect.SetSizeDelta({CaretWidth, lineHeight});
    // Caret() is a byte offset, which is what substr needs; a code point index would split
    // multi-byte characters.
    caretRect.SetLocalPosition(
        {left + width(std::string_view(buffer.Text()).substr(0, buffer.Caret())), middle, 0});
}

double InputField::Now() const {
    return GetWorld().Time().RealtimeSinceStartup();
}

} // namespace engine
