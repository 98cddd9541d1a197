#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

#include <optional>
#include <string_view>

// Where an active control is, in window pixels, for what drives the game from outside (the scripted
// session, the browser page's tests). The path starts at any active object of that name
// ("Page_1/Bottom Panel/Right"). Absent when no active control has that path.
std::optional<engine::PixelRect> ControlWindowRect(engine::World& world, std::string_view path);
