#pragma once

#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/shots/game_shots.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plays the game for a picture the way a player does: taps on controls found by their path, drags, and
// time passing. A tap or drag that cannot land is kept as a problem of the picture.
class ShotPlayer {
  public:
    ShotPlayer(engine::World& world, const ShotCamera& camera, GameManager& game)
        : world(world), camera(camera), game(game) {}

    GameManager& Game() const { return game; }

    // Taps the control at a path whose first name is an active object ("Page_1/DictationsList/3/B_S").
    bool Tap(std::string_view path);
    // Presses the object at the path, moves the pointer by `by` window pixels and lets go.
    bool Drag(std::string_view path, engine::Vector2 by);
    // A key pressed, as the phone's back button or a keyboard sends it, and the frames for the page to
    // settle.
    void PressKey(engine::Key key);
    // Text typed into the focused input, as the keyboard would, and then Enter.
    void Type(std::string_view text);
    void Wait(int frames) { camera.RunFrames(frames); }
    // Frames until `seconds` of real time have gone by, whatever the screen's frame rate, as ads count it.
    void WaitSeconds(double seconds);
    // Waits a frame at a time, at most `limitSeconds`, until a tap on the control at the path would land
    // on it, as a player waits for a page to settle or a banner to make room; whether it came to.
    bool WaitUntilTappable(std::string_view path, double limitSeconds);

    const std::vector<std::string>& Problems() const { return problems; }

  private:
    // The object at the path if it is shown; otherwise a problem is kept.
    engine::GameObject* Shown(std::string_view path);
    std::optional<engine::Vector2> CentreOf(std::string_view path);
    // The centre of the control once it has stopped moving, or after sixty frames of it moving.
    std::optional<engine::Vector2> RestingCentreOf(std::string_view path);
    // The control a tap at a window point would press: the text input aimed at when it is there.
    const engine::GameObject* HandlerAt(engine::Vector2 point, const engine::GameObject* aimedAt) const;

    engine::World& world;
    const ShotCamera& camera;
    GameManager& game;
    std::vector<std::string> problems;
};
