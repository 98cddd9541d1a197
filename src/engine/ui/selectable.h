#pragma once

#include "engine/base/object.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/ui_parts.h"

namespace engine {

class Graphic;

// The colours a control multiplies into its target graphic in each of its states.
struct ColorBlock {
    Color NormalColor{1, 1, 1, 1};
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color PressedColor{0.784f, 0.784f, 0.784f, 1};
    Color DisabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    bool operator==(const ColorBlock&) const = default;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// What every control shares: the interactable flag (with the canvas groups above it) and the colour tint
// that shows the control's state on its target graphic: normal, under the pointer, pressed, or disabled.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    Selectable() = default;
    // A copy starts released and away from the pointer.
    Selectable(const Selectable& other);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, active, and not turned off by a canvas group above it.
    bool IsInteractable() const;
    // Whether Tab can bring the focus here; what the game does not own (an ad) stays out of its way.
    bool Navigable() const { return navigable; }
    void SetNavigable(bool value) { navigable = value; }

    // The graphic the tint goes into; without one set, the object's own graphic.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);

    SelectionState CurrentState() const;
    // A control that cannot be used is drawn faded as a whole (its label and icons too): this share of
    // its opacity is kept.
    static constexpr float DisabledOpacity = 0.55f;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    // Keeps the tint on: a canvas group above may have changed.
    void Update() override;
    void OnCloned(const CloneMap& map) override;

  protected:
    bool IsPointerDown() const { return pointerDown; }
    // Puts the tint of the current state on the target graphic.
    void RefreshTint();

  private:
    bool interactable = true;
    bool navigable = true;
    ObjectRef<Graphic> targetGraphic;
    ColorBlock colors;
    bool pointerDown = false;
    bool pointerInside = false;
    // The graphic that carries this control's tint, so it can be given back when the target changes.
    ObjectRef<Graphic> tinted;
    UiPartToken partToken;
};

} // namespace engine
