#pragma once

#include "engine/input/input.h"
#include "engine/math/vector2.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class GameHost;

// A short headless session played the way a player would: taps, drags and the back key through the
// world's input, a few hundred frames in all, with a PNG after each step. It stops at the first control it
// cannot find.
class ScriptSession {
  public:
    explicit ScriptSession(GameHost& host) : host(host) {}

    // False when a control was missing or a picture could not be written.
    bool Play(const std::filesystem::path& folder);

  private:
    bool Tap(std::string_view path);
    bool Drag(std::string_view path, engine::Vector2 by);
    // Types into the focused field and ends the edit with Enter.
    bool Type(std::string_view text);
    void PressKey(engine::Key key);
    void Wait(int frames);
    bool Shot(std::string_view name);
    // The centre of an active control in window pixels, or absent (logged).
    std::optional<engine::Vector2> CentreOf(std::string_view path) const;

    GameHost& host;
    std::filesystem::path folder;
    int shots = 0;
};
