/*
 * Builds a single mesh by appending simple pieces to shared vertex and index lists. Each helper
 * takes the vertex count on entry as the base of its indices, so the pieces can be added in any
 * order.
 */
#include "engine/ui/polyline_mesh.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

void AddSegment(TrianglesCommand& mesh, Vector2 from, Vector2 to, float half, Color color) {
    const Vector2 along = to - from;
    const float length = along.Length();
    // Repeated points have no direction, and the division by length below would fail; such a
    // segment adds nothing.
    if (length <= 0) return;
    // The segment turned by a quarter and scaled to half the thickness: from (0, 0) to (3, 4) with
    // half 1 this is (-0.8, 0.6).
    const Vector2 side = Vector2{-along.y, along.x} * (half / length);
    const int first = static_cast<int>(mesh.vertices.size());
    for (Vector2 corner : {from + side, from - side, to - side, to + side})
        mesh.vertices.push_back({corner, color});
    for (int index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
}

void AddDisc(TrianglesCommand& mesh, Vector2 centre, float radius, Color color) {
    const int middle = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({centre, color});
    for (int step = 0; step < PolylineJoinSegments; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / PolylineJoinSegments;
        mesh.vertices.push_back({centre + Vector2{std::cos(angle), std::sin(angle)} * radius, color});
    }
    for (int step = 0; step < PolylineJoinSegments; ++step) {
        mesh.indices.push_back(middle);
        mesh.indices.push_back(middle + 1 + step);
        // The remainder closes the circle: the last triangle joins the final rim vertex to the
        // first.
        mesh.indices.push_back(middle + 1 + (step + 1) % PolylineJoinSegments);
    }
}

} // namespace

TrianglesCommand BuildPolyline(std::span<const Vector2> points, float thickness, Color color) {
    TrianglesCommand mesh;
    if (points.size() < 2 || thickness <= 0) return mesh;
    const float half = thickness / 2;
    for (size_t index = 0; index + 1 < points.size(); ++index)
        AddSegment(mesh, points[index], points[index + 1], half, color);
    // The first and last points get no disc, so the line's ends are cut flat, and two points give
    // just one quad.
    for (size_t index = 1; index + 1 < points.size(); ++index) AddDisc(mesh, points[index], half, color);
    return mesh;
}

} // namespace engine
