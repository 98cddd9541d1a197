#pragma once

#include "engine/platform/null_text_input.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "support/lent_systems.h"
#include "ui_test_world.h"

#include <cmath>
#include <string>
#include <string_view>

namespace engine::testing {

// A UI world driven the way a player drives it: pointer and keyboard through the world's Input, the event
// system in the Input phase, tweens in the Tweens phase, and a keyboard that only remembers being on.
// Canvas units are window pixels here (450 x 800), with y flipped.
struct PointerTestWorld : UiTestWorld {
    static constexpr double Frame = 1.0 / 50;

    EventSystem events{world};
    TweenManager& tweens = world.Tweens();
    NullTextInput keyboard;
    LentSystems systems{world};

    PointerTestWorld() { systems.Lend<ITextInput>(keyboard); }

    Input& input() { return world.GetInput(); }

    static Vector2 CenterOf(const RectTransform& rect) {
        const PixelRect pixels = *rect.WindowRect();
        return {pixels.x + pixels.width / 2, pixels.y + pixels.height / 2};
    }

    void Press(Vector2 at) {
        input().PressPointer(at);
        world.Step(Frame);
    }
    void MoveTo(Vector2 at) {
        input().MovePointer(at);
        world.Step(Frame);
    }
    void Release(Vector2 at) {
        input().ReleasePointer(at);
        world.Step(Frame);
    }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
    void Tap(const RectTransform& rect) { Tap(CenterOf(rect)); }
    // Presses at `from`, moves in `steps` even moves to `to` and lets go there.
    void Drag(Vector2 from, Vector2 to, int steps = 5) {
        Press(from);
        for (int step = 1; step <= steps; ++step)
            MoveTo(Vector2::Lerp(from, to, static_cast<float>(step) / steps));
        Release(to);
    }
    void Wheel(Vector2 at, float steps) {
        input().MovePointer(at);
        input().Scroll(steps);
        world.Step(Frame);
    }
    void Type(std::string_view text) {
        input().EnterText(text);
        world.Step(Frame);
    }
    void PressKey(Key key) {
        input().PressKey(key);
        world.Step(Frame);
    }
    // Whole frames only, so a test that waits 0.15 s steps exactly that far.
    void Wait(double seconds) { world.StepFrames(static_cast<int>(std::lround(seconds / Frame)), Frame); }

    // An image with a button on it, placed under `parent`.
    static Button& MakeButton(GameObject& parent, const std::string& name, const Placement& placement) {
        GameObject& object = Place(parent, name, placement).GetGameObject();
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }
};

} // namespace engine::testing
