/*
 * Turns a tap on a swatch into a theme change and shows which swatch is chosen. The tap raises the
 * colour for the colour handlers, then the index for the swatches, and last hands the index to
 * GameManager. A swatch takes its active look from that second event, by comparing indexes, so the
 * old choice clears itself.
 */
#include "game/behaviours/color_button.h"

#include "engine/math/contrast.h"
#include "engine/scene/world.h"
#include "event_bus/event_bus.h"
#include "game/behaviours/i_color_handler.h"
#include "game/game_manager.h"

using EventBusSystem::EventBus;

ColorButton::~ColorButton() {
    // The bus keeps raw pointers, so none may outlive the object; after OnDestroy this finds
    // nothing left to remove.
    EventBus::Unsubscribe(this);
}

void ColorButton::Awake() {
    EventBus::Subscribe(this);
    if (!clickBound && button) {
        button->OnClick.AddListener(*this, &ColorButton::SetThisColor);
        clickBound = true;
    }
}

void ColorButton::OnDestroy() {
    EventBus::Unsubscribe(this);
}

void ColorButton::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    buttonImage = map.Remap(buttonImage);
    rimImage = map.Remap(rimImage);
}

void ColorButton::InitColor(int newIndex, engine::Color newColor) {
    colorIndex = newIndex;
    savedColor = newColor;
    buttonImage->SetColor(newColor);
    // The rim colour is worked out here only, so rimBackground must be set before this call.
    if (rimImage) rimImage->SetColor(engine::ReadableOn(rimBackground, newColor, engine::GraphicContrast));
}

void ColorButton::OnColorChange(int newIndex) {
    SetState(newIndex == colorIndex);
}

void ColorButton::SetState(bool isActive) {
    buttonImage->SetSprite(isActive ? spriteActive : spriteInactive);
    if (rimImage) rimImage->SetSprite((isActive ? spriteActive : spriteInactive) + "_rim");
}

void ColorButton::SetColorAndUpdateMaterial() {
    EventBus::RaiseEvent<EventBusSystem::IColorHandler>(
        [this](EventBusSystem::IColorHandler& handler) { handler.ChangeColor(savedColor); });
    EventBus::RaiseEvent<EventBusSystem::IColorChangeHandler>(
        [this](EventBusSystem::IColorChangeHandler& handler) { handler.OnColorChange(colorIndex); });
}

void ColorButton::SetThisColor() {
    SetColorAndUpdateMaterial();
    if (auto* manager = GetWorld().FindObjectOfType<GameManager>()) manager->ChangeColor(colorIndex);
}
