#pragma once

#include "engine/base/object.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_listeners.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

namespace engine {

class Text;

// A choice among text options. The caption shows the chosen one; a tap opens a list of all of them on
// top of the canvas, scrolling when it is long, with a blocker behind it that closes it when tapped.
class Dropdown final : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
  public:
    // Told the new index when the player picks another option or code calls SetValue.
    EventListeners<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    // Keeps the value where it is, within the new options, without telling the listeners.
    void SetOptions(std::vector<std::string> texts);
    void ClearOptions() { SetOptions({}); }

    int Value() const { return value; }
    // Clamped to the options; runs the listeners when the value changes.
    void SetValue(int index) { Set(index, true); }
    // For code that restores a stored choice: the caption follows, the listeners are not told.
    void SetValueWithoutNotify(int index) { Set(index, false); }

    Text* CaptionText() const { return captionText.Get(); }
    void SetCaptionText(Text* text);
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

    // The look of the opened list, in canvas units.
    float ItemHeight = 40;
    float MaxListHeight = 300;
    float ItemFontSize = 18;
    Color ListColor{1, 1, 1, 1};
    Color ItemColor{1, 1, 1, 1};
    Color ChosenItemColor{0.85f, 0.85f, 0.85f, 1};
    Color ItemTextColor{0.2f, 0.2f, 0.2f, 1};

    bool IsExpanded() const { return static_cast<bool>(popup.list); }
    void Show();
    void Hide();
    // The opened list's object ("Dropdown List" under the canvas), or null while closed.
    GameObject* List() const { return popup.list.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

  private:
    void Set(int index, bool notify);
    void Choose(int index);
    void BuildItem(GameObject& content, int index);
    // Puts the open list under its field (over it when there is no room below), as wide as the field.
    void PlaceList();

    std::vector<std::string> options;
    int value = 0;
    ObjectRef<Text> captionText;
    // The opened list belongs to the dropdown that opened it: a copy starts closed.
    struct Popup {
        Popup() = default;
        Popup(const Popup&) {}
        Popup& operator=(const Popup&) = delete;
        ObjectRef<GameObject> blocker;
        ObjectRef<GameObject> list;
        // Where the field was when the list was last placed.
        Rect placedAt;
    };
    Popup popup;
};

} // namespace engine
