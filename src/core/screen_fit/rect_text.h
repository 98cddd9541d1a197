#pragma once

#include "engine/math/rect.h"

#include <string>

// A rectangle as the fitters write it to the log: "(x:0.00, y:63.00, width:1080.00, height:2141.00)".
std::string RectText(const engine::Rect& rect);
