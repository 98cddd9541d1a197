/*
 * Resolves a component's world and effective enabled state through its owner, and reports changes
 * of the enabled flag to the live world.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

World& Component::GetWorld() const {
    return owner ? owner->GetWorld() : World::Current();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (destroyed || !owner) return;
    // Without a live world only the flag changes.
    if (World* world = owner->LiveWorld()) world->ComponentEnabledChanged(*this, value);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && owner && owner->ActiveInHierarchy();
}

} // namespace engine
