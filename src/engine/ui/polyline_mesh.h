#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"

#include <span>

namespace engine {

// Triangles around each corner's round join.
inline constexpr int PolylineJoinSegments = 12;

// A thick polyline as triangles: a quad along each segment and a disc at each inner point, so corners
// are round and no gap opens on the outside of a turn. Points and thickness in the same units.
TrianglesCommand BuildPolyline(std::span<const Vector2> points, float thickness, Color color);

} // namespace engine
