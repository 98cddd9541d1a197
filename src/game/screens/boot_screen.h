#pragma once

namespace engine {
class Scene;
class World;
} // namespace engine

// The boot screen: the service modules at its root, the boot driver, the progress bar and the cloud
// services' start, under the game's title on squared paper.
void BuildBootScreen(engine::Scene& scene);

// Registers "boot"; the boot opens "game" when its modules are done.
void RegisterBootScreen(engine::World& world);
