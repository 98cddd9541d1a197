#include "game/behaviours/color_manager.h"

#include "engine/base/log.h"
#include "engine/math/contrast.h"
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
    // Text on the theme colour must read: a luma rule picks white on greens and oranges where black reads
    // far better, so the colour that contrasts more is taken.
    return engine::BetterOn(c, {0, 0, 0, 1}, {1, 1, 1, 1});
}
