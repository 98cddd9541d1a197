/*
 * Sets up the world, recording renderer, UI system and canvas that the UI tests derive from, and
 * compares rectangles and vectors within a thousandth. The members are built in the order written
 * and destroyed in reverse, and the later ones refer to the earlier: the UI system takes the world
 * and the renderer's address, and the canvas lives on an object in that world. Keep that order
 * when adding members.
 */
#pragma once

#include "engine/render/recording_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine::testing {

// A world with a UI drawn by a recording renderer and one canvas at the root, 450 x 800 pixels.
struct UiTestWorld : ::testing::Test {
    World world{std::make_unique<ManualClock>()};
    RecordingRenderer renderer;
    UiSystem ui{world, &renderer};
    GameObject& canvasObject = world.PersistentScene().CreateRoot("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    RectTransform& canvasRect = RectTransform::Of(canvasObject);

    // The renderer's output and the canvas's window are separate settings, so both must get the
    // same size before the next draw.
    void ResizeWindow(Vector2 pixels) {
        renderer.SetOutputSize(pixels);
        canvas.SetWindowSize(pixels);
    }
};

// The label appears in the failure message, which tells table-driven tests which case went wrong.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& label = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

inline void ExpectVectorNear(Vector2 actual, Vector2 expected, const std::string& label = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
}

} // namespace engine::testing
