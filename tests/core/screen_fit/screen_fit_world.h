/*
 * Sets up a small scene in which screen-fitting components can run, and compares anchors with
 * float tolerance. The constructor lends the phone's screen to the world and opens a game screen
 * with nothing in it. A test then adds panels, attaches components to them and steps the frames
 * itself, a quarter of a second each.
 */
#pragma once

#include "engine/math/rect.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "support/lent_systems.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A world on a hand-stepped clock whose screen is a phone of the test's own making, with the game screen
// open and a canvas to put panels on.
class ScreenFitWorld {
  public:
    static engine::DeviceProfile Phone(int width, int height, engine::Rect safeArea) {
        return {.Name = "test-phone",
                .PixelWidth = width,
                .PixelHeight = height,
                .SafeArea = safeArea,
                .FillsDisplay = true};
    }

    // The screen is built from the profile member and not from the argument, so it does not depend
    // on how long the argument lives.
    explicit ScreenFitWorld(const engine::DeviceProfile& device) : profile(device), screen(profile) {
        systems.Lend(screen);
        world.RegisterScreen("game", [](engine::Scene&) {});
        world.LoadScreen("game");
    }
    ScreenFitWorld(const ScreenFitWorld&) = delete;
    ScreenFitWorld& operator=(const ScreenFitWorld&) = delete;

    // A panel under the canvas, its anchors still the authored centre point.
    engine::GameObject& Panel(std::string name = "SafeArea") {
        // The first panel creates the canvas and later ones find it, so the panels of one test
        // share a parent.
        engine::GameObject* canvas = world.ActiveScene()->FindRoot("Canvas");
        if (!canvas) canvas = &world.ActiveScene()->CreateRoot("Canvas");
        engine::GameObject& panel = canvas->CreateChild(std::move(name));
        engine::RectTransform::Of(panel);
        return panel;
    }

    void StepFrame() { world.Step(0.25); }

    // The order of declaration counts: screen needs a finished profile, and systems is destroyed
    // first, while the world and the screen lent to it still exist.
    engine::World world{std::make_unique<engine::ManualClock>()};
    engine::DeviceProfile profile;
    engine::Screen screen;
    LentSystems systems{world};
};

inline void ExpectAnchors(const engine::GameObject& panel, engine::Vector2 min, engine::Vector2 max,
                          const std::string& label = {}) {
    const auto* rect = panel.GetComponent<engine::RectTransform>();
    // A fatal failure leaves this helper before the null pointer is read, but the calling test
    // goes on.
    ASSERT_NE(rect, nullptr) << label;
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, min.x) << label;
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, min.y) << label;
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, max.x) << label;
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, max.y) << label;
}
