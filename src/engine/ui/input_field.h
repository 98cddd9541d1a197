#pragma once

#include "engine/base/object.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_listeners.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/input_field_buffer.h"
#include "engine/ui/selectable.h"

#include <string>
#include <string_view>

namespace engine {

class Graphic;
class Image;
class Text;

// A single line of keyboard text. A tap focuses it and starts the keyboard's text mode; typed text goes
// in at the caret, which blinks on the real clock; Enter, a tap elsewhere or disabling it end the edit.
// Editing keys work on whole UTF-8 code points, and the character limit counts code points.
class InputField final : public Cloneable<InputField, Selectable>,
                         public ISelectHandler,
                         public IDeselectHandler {
  public:
    InputField() = default;
    // A copy is not being edited.
    InputField(const InputField& other);

    // Told the text after every change made by typing or by SetText.
    EventListeners<const std::string&> OnValueChanged;
    // Told the text once each time an edit ends.
    EventListeners<const std::string&> OnEndEdit;

    const std::string& GetText() const { return buffer.Text(); }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    // 0 is no limit; a lower limit cuts the text.
    size_t CharacterLimit() const { return buffer.CharacterLimit(); }
    void SetCharacterLimit(size_t limit);

    // The label that shows the text, and what is shown instead while there is none.
    Text* TextComponent() const { return textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder.Get(); }
    void SetPlaceholder(Graphic* graphic);

    // Caret blinks per second; the caret is in the label's units.
    float CaretBlinkRate = 0.85f;
    float CaretWidth = 2;

    bool IsFocused() const { return editing; }
    // The caret as a code point index.
    size_t CaretPosition() const { return buffer.CaretCodePoint(); }
    // Whether the caret is drawn this frame.
    bool CaretVisible() const;

    // Starts or ends editing from code, as a tap on it or elsewhere would.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override;

  private:
    void Set(std::string_view text, bool notify);
    void BeginEdit();
    void EndEdit();
    void ReadKeyboard();
    // Applies Backspace, Delete and the caret keys; false for any other key. `changed` is set when the
    // text changed.
    bool ApplyEditingKey(Key key, bool& changed);
    // Tells the keyboard the text, the caret and where the field is.
    void FollowInKeyboard();
    void ShowText();
    void ShowCaret();
    Image* EnsureCaret();
    double Now() const;

    InputFieldBuffer buffer;
    ObjectRef<Text> textComponent;
    ObjectRef<Graphic> placeholder;
    ObjectRef<GameObject> caret;
    bool editing = false;
    // Typing restarts the blink, so the caret is seen right where the text went.
    double blinkStart = 0;
};

} // namespace engine
