/*
 * Listens on the bus for a new theme colour and sets two materials from it, the second to a
 * contrasting black or white.
 */
#include "game/behaviours/color_manager.h"

#include "engine/base/log.h"
#include "event_bus/event_bus.h"

using EventBusSystem::EventBus;

ColorManager::~ColorManager() {
    EventBus::Unsubscribe(this);
}

void ColorManager::Awake() {
    EventBus::Subscribe(this);
}

void ColorManager::OnDestroy() {
    EventBus::Unsubscribe(this);
}

void ColorManager::ChangeColor(engine::Color newColor) {
    colorMaterial->SetColor(newColor);
    inverseColorMaterial->SetColor(GetInverseColor(newColor));
}

engine::Color ColorManager::GetInverseColor(engine::Color c) {
    const double luminance = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    engine::Log::Info("Luminance: {}", luminance);
    return luminance > 0.5 ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}
