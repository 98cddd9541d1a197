/*
 * Checks how a list of points becomes a triangle mesh, first on the bare mesh builder and then on
 * the component that draws a line inside a UI rectangle. The builder tests count vertices and
 * triangles and measure the extent of the mesh. The component tests read the finished mesh from
 * the draw list, so canvas placement and window scale are part of the result. The last one
 * compares whole meshes before and after a change, to show that the component does not go on using
 * an outdated one.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/polyline_mesh.h"
#include "engine/ui/ui_line_renderer.h"
#include "ui_test_world.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

struct Bounds {
    // The box starts inside out, so the first vertex replaces both corners. For a mesh without
    // vertices it stays that way.
    Vector2 min{1e9f, 1e9f};
    Vector2 max{-1e9f, -1e9f};
};

// Looks at the vertices alone and ignores the indices, so a vertex that no triangle uses would
// still widen the result.
Bounds BoundsOf(const TrianglesCommand& mesh) {
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) {
        bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
        bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
    }
    return bounds;
}

} // namespace

TEST(PolylineMesh, EachSegmentIsAQuadAndEachInnerPointARoundJoin) {
    constexpr int join = PolylineJoinSegments;
    struct Case {
        std::vector<Vector2> points;
        size_t vertices;
        size_t triangles;
    };
    // A segment costs 4 vertices and 2 triangles; an inner point adds join + 1 vertices and join
    // triangles. Five points make 4 segments and 3 inner points, hence 16 + 3 * (join + 1)
    // vertices. Fewer than two points make no segment, so the mesh is empty.
    const std::vector<Case> cases{
        {{}, 0, 0},
        {{{0, 0}}, 0, 0},
        {{{0, 0}, {10, 0}}, 4, 2},
        {{{0, 0}, {10, 0}, {10, 10}}, 8 + join + 1, 4 + join},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 20}}, 16 + 3 * (join + 1), 8 + 3 * join},
    };
    for (const Case& test : cases) {
        const TrianglesCommand mesh = BuildPolyline(test.points, 4, Color{});
        EXPECT_EQ(mesh.vertices.size(), test.vertices) << test.points.size() << " points";
        EXPECT_EQ(mesh.indices.size(), test.triangles * 3) << test.points.size() << " points";
        for (int index : mesh.indices) {
            // The sign is checked first, because the cast below would turn a negative index into a
            // huge number.
            ASSERT_GE(index, 0);
            ASSERT_LT(static_cast<size_t>(index), mesh.vertices.size());
        }
    }
}

// Half the thickness lies on each side of the line, so 10 gives y from -5 to 5. The ends are flat,
// leaving x at exactly 0 to 100, and the join at the straight middle point must not stick out.
TEST(PolylineMesh, AStraightLineCoversItsLengthAndThickness) {
    const std::vector<Vector2> points{{0, 0}, {50, 0}, {100, 0}};
    const Bounds bounds = BoundsOf(BuildPolyline(points, 10, Color{}));
    EXPECT_NEAR(bounds.min.x, 0, 1e-3f);
    EXPECT_NEAR(bounds.max.x, 100, 1e-3f);
    EXPECT_NEAR(bounds.min.y, -5, 1e-3f);
    EXPECT_NEAR(bounds.max.y, 5, 1e-3f);

    // The direction is (0.6, 0.8), so the sideways offset is 5 * (-0.8, 0.6) = (-4, 3). The start
    // corner reaches x = -4 and the end corner y = 40 + 3 = 43.
    const Bounds diagonal = BoundsOf(BuildPolyline(std::vector<Vector2>{{0, 0}, {30, 40}}, 10, Color{}));
    EXPECT_NEAR(diagonal.min.x, -4, 1e-3f);
    EXPECT_NEAR(diagonal.max.y, 43, 1e-3f);
}

TEST(PolylineMesh, RepeatedPointsLeaveNoDegenerateQuad) {
    const TrianglesCommand mesh = BuildPolyline(std::vector<Vector2>{{0, 0}, {0, 0}, {10, 0}}, 2, Color{});
    // The segment between the two equal points has no direction and yields no quad, which leaves 4
    // vertices for the real one. The repeated point still counts as an inner point and gets its
    // join.
    EXPECT_EQ(mesh.vertices.size(), 4u + PolylineJoinSegments + 1);
}

namespace {
struct LineRendererTest : engine::testing::UiTestWorld {};
} // namespace

TEST_F(LineRendererTest, PointsAreInTheGraphicsOwnUnitsFromItsBottomLeft) {
    ResizeWindow({900, 1600});
    // The pivot is in the centre on purpose: point (0, 0) must land on the rectangle's corner and
    // not on the pivot at (60, 70).
    RectTransform& rect =
        Place(canvasObject, "Picture", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {60, 70}, {100, 100}});
    auto& line = rect.GetGameObject().AddComponent<UILineRenderer>();
    line.SetPoints({{0, 0}, {100, 0}});
    line.SetLineThickness(4);
    line.SetColor({0, 0, 1, 1});

    const auto commands = ui.BuildDrawList().commands;
    ASSERT_EQ(commands.size(), 1u);
    const auto& mesh = std::get<TrianglesCommand>(commands[0]);
    // The rectangle's bottom left is canvas (10, 20): pixels (20, 1560); 4 units thick is 8 pixels.
    const Bounds bounds = BoundsOf(mesh);
    EXPECT_NEAR(bounds.min.x, 20, 1e-3f);
    EXPECT_NEAR(bounds.max.x, 220, 1e-3f);
    EXPECT_NEAR(bounds.min.y, 1556, 1e-3f);
    EXPECT_NEAR(bounds.max.y, 1564, 1e-3f);
    EXPECT_EQ(mesh.vertices[0].color, (Color{0, 0, 1, 1}));
}

// The mesh is kept from one draw to the next; whatever changes the line on screen must show in the next one.
TEST_F(LineRendererTest, KeptMeshFollowsEveryChangeToTheLineOnScreen) {
    RectTransform& rect =
        Place(canvasObject, "Picture", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {60, 70}, {100, 100}});
    auto& line = rect.GetGameObject().AddComponent<UILineRenderer>();
    line.SetPoints({{0, 0}, {100, 0}});
    // Returns a copy, so a mesh taken earlier is not altered when the component rebuilds its own.
    const auto meshNow = [&] { return std::get<TrianglesCommand>(ui.BuildDrawList().commands.at(0)); };
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The changes pile up on the same line, so the mesh to compare with is taken afresh for each
    // case.
    for (const auto& [change, make] : std::vector<Case>{
             {"points",
              [&] {
                  line.SetPoints({{0, 0}, {50, 80}});
              }},
             {"thickness", [&] { line.SetLineThickness(7); }},
             {"colour",
              [&] {
                  line.SetColor({0.2f, 0.9f, 0.1f, 1});
              }},
             {"place",
              [&] {
                  rect.SetAnchoredPosition({90, 40});
              }},
             {"window",
              [&] {
                  // Neither the line nor its rectangle is touched here; only the scale from canvas
                  // units to pixels changes, from 1 to 1.5.
                  ResizeWindow({700, 1200});
              }},
         }) {
        const TrianglesCommand before = meshNow();
        // Two draws without a change must agree, otherwise the inequality below would prove
        // nothing.
        EXPECT_EQ(meshNow(), before) << change;
        make();
        EXPECT_NE(meshNow(), before) << change;
    }
}
