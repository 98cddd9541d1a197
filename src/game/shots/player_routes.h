#pragma once

#include "game/shots/shot_list.h"

#include <functional>
#include <optional>

class ShotPlayer;

using PlayerRoute = std::function<void(ShotPlayer&)>;

// What a player taps and types from the start of the game screen to reach a shot's page or overlay, for
// what measures the pages as players reach them: the shot's own play, or, where the shot arranges its page
// directly, the controls a player uses to get there. Absent when the shot arranges a page no route leads
// to yet.
std::optional<PlayerRoute> PlayerRouteTo(const ShotSetup& shot);
