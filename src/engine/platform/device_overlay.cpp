#include "engine/platform/device_overlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr Color black{0, 0, 0, 1};
constexpr int arcSegments = 12;

struct Corner {
    // The corner of the rectangle the arc replaces, and the arc's centre.
    Vector2 point;
    Vector2 centre;
    float startAngle;
};

// Points along a quarter arc, clockwise on screen (y down), from `startAngle`.
void AppendArc(std::vector<Vector2>& outline, Vector2 centre, float radius, float startAngle) {
    if (radius <= 0) {
        outline.push_back(centre);
        return;
    }
    for (int step = 0; step <= arcSegments; ++step) {
        const float angle = startAngle + static_cast<float>(std::numbers::pi / 2) * step / arcSegments;
        outline.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
}

// A convex outline filled as a fan from its centre.
void AppendFan(TrianglesCommand& shape, Vector2 centre, const std::vector<Vector2>& outline) {
    const int first = static_cast<int>(shape.vertices.size());
    shape.vertices.push_back({centre, black});
    for (const auto& point : outline) shape.vertices.push_back({point, black});
    const int count = static_cast<int>(outline.size());
    for (int index = 0; index < count; ++index)
        shape.indices.insert(shape.indices.end(),
                             {first, first + 1 + index, first + 1 + (index + 1) % count});
}

// A rectangle with the four corners rounded by their own radii (top left, top right, bottom right,
// bottom left).
void AppendRoundedRect(TrianglesCommand& shape, const PixelRect& rect, const float (&radii)[4]) {
    const float limit = std::min(rect.width, rect.height) / 2;
    const float left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;
    const float pi = static_cast<float>(std::numbers::pi);
    std::vector<Vector2> outline;
    const float r0 = std::min(radii[0], limit), r1 = std::min(radii[1], limit);
    const float r2 = std::min(radii[2], limit), r3 = std::min(radii[3], limit);
    AppendArc(outline, {left + r0, top + r0}, r0, pi);
    AppendArc(outline, {right - r1, top + r1}, r1, -pi / 2);
    AppendArc(outline, {right - r2, bottom - r2}, r2, 0);
    AppendArc(outline, {left + r3, bottom - r3}, r3, pi / 2);
    AppendFan(shape, {left + rect.width / 2, top + rect.height / 2}, outline);
}

// The black sliver between a screen corner and the display's rounded edge.
void AppendCornerMask(TrianglesCommand& shape, const Corner& corner, float radius) {
    std::vector<Vector2> arc;
    AppendArc(arc, corner.centre, radius, corner.startAngle);
    const int first = static_cast<int>(shape.vertices.size());
    shape.vertices.push_back({corner.point, black});
    for (const auto& point : arc) shape.vertices.push_back({point, black});
    for (int index = 0; index + 1 < static_cast<int>(arc.size()); ++index)
        shape.indices.insert(shape.indices.end(), {first, first + 1 + index, first + 2 + index});
}

// Which window edge a cut-out hangs from: the nearest one.
enum class Edge { Top, Bottom, Left, Right };

Edge NearestEdge(const PixelRect& rect, float width, float height) {
    const float distances[4] = {rect.y, height - (rect.y + rect.height), rect.x,
                                width - (rect.x + rect.width)};
    return static_cast<Edge>(std::min_element(std::begin(distances), std::end(distances)) -
                             std::begin(distances));
}

void AppendCutOut(TrianglesCommand& shape, const PixelRect& rect, CutOutShape kind, float width,
                  float height) {
    const float pill = std::min(rect.width, rect.height) / 2;
    if (kind == CutOutShape::Island) {
        AppendRoundedRect(shape, rect, {pill, pill, pill, pill});
        return;
    }
    // A notch is square where it meets the edge and rounded on its free side.
    const float round = pill * 0.8f;
    switch (NearestEdge(rect, width, height)) {
    case Edge::Top:
        AppendRoundedRect(shape, rect, {0, 0, round, round});
        break;
    case Edge::Bottom:
        AppendRoundedRect(shape, rect, {round, round, 0, 0});
        break;
    case Edge::Left:
        AppendRoundedRect(shape, rect, {0, round, round, 0});
        break;
    case Edge::Right:
        AppendRoundedRect(shape, rect, {round, 0, 0, round});
        break;
    }
}

} // namespace

std::vector<DrawCommand> BuildDeviceOverlay(const Screen& screen) {
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    TrianglesCommand shape;
    const auto& cutOuts = screen.CutOuts();
    const auto shapes = screen.Profile().CutOuts;
    for (size_t index = 0; index < cutOuts.size(); ++index) {
        const Rect& cutOut = cutOuts[index];
        // Screen rectangles count from the bottom; the window counts from the top.
        const PixelRect rect{cutOut.x, height - (cutOut.y + cutOut.height), cutOut.width, cutOut.height};
        AppendCutOut(shape, rect, shapes[index].Shape, width, height);
    }
    const float radius = std::min({screen.CornerRadius(), width / 2, height / 2});
    if (radius > 0) {
        const float pi = static_cast<float>(std::numbers::pi);
        const Corner corners[4] = {{{0, 0}, {radius, radius}, pi},
                                   {{width, 0}, {width - radius, radius}, -pi / 2},
                                   {{width, height}, {width - radius, height - radius}, 0},
                                   {{0, height}, {radius, height - radius}, pi / 2}};
        for (const auto& corner : corners) AppendCornerMask(shape, corner, radius);
    }
    if (shape.vertices.empty()) return {};
    return {std::move(shape)};
}

} // namespace engine
