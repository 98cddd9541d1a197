#pragma once

namespace engine {
class Scene;
class World;
} // namespace engine

// The boot screen: the service modules at its root, the boot driver, the progress bar and the cloud
// services' start, under the game's title on squared paper.
void BuildBootScreen(engine::Scene& scene);

// Registers "boot" and, until the game screen is built, a plain "game" screen that says it comes next.
void RegisterBootScreens(engine::World& world);
