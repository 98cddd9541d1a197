#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

#include <optional>
#include <string_view>

// Controls found by path, for what drives the game from outside (the scripted session, the browser page's
// tests). The path starts at any active object of that name ("Page_1/Bottom Panel/Right").

// The active control at the path, or null.
engine::GameObject* FindActiveControl(engine::World& world, std::string_view path);
// Where that control is, in window pixels; absent when no active control has the path.
std::optional<engine::PixelRect> ControlWindowRect(engine::World& world, std::string_view path);
