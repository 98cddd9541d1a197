#pragma once

#include "engine/math/vector2.h"

namespace engine {
class Component;
class Screen;
} // namespace engine

// The screen a fitter fits to: its world's registered one. Without one the fitter logs a line and leaves
// its panel as authored.
const engine::Screen* ScreenToFit(const engine::Component& fitter);

// The screen's width and height in pixels.
engine::Vector2 ScreenPixels(const engine::Screen& screen);
