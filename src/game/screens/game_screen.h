#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

#include <string_view>

constexpr std::string_view GameScreenName = "game";

// Registers the game screen "game" with the world.
void RegisterGameScreen(engine::World& world);
// Builds the game screen's objects into a new scene.
void BuildGameScreen(engine::Scene& scene);
