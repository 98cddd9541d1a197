/*
 * Listens on the event bus from Awake until destruction and rebuilds the shadow on each colour
 * change; the colour value itself is not used.
 */
#include "game/behaviours/shadow_recolor.h"

#include "engine/scene/game_object.h"
#include "event_bus/event_bus.h"

using EventBusSystem::EventBus;

ShadowRecolor::~ShadowRecolor() {
    EventBus::Unsubscribe(this);
}

void ShadowRecolor::Awake() {
    shadow = GetComponent<engine::Shadow>();
    EventBus::Subscribe(this);
}

void ShadowRecolor::OnDestroy() {
    EventBus::Unsubscribe(this);
}

void ShadowRecolor::ChangeColor(engine::Color) {
    if (shadow) shadow->Rebuild();
}
