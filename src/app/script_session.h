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

    // Each is false when a control was missing or a picture could not be written.
    // The game from the boot screen on: first launch, the list, the settings and a colour theme.
    bool PlayGame(const std::filesystem::path& folder);
    // Every control of the widget gallery.
    bool PlayGallery(const std::filesystem::path& folder);

  private:
    bool Tap(std::string_view path);
    bool Drag(std::string_view path, engine::Vector2 by);
    // Types into the focused field and ends the edit with Enter.
    bool Type(std::string_view text);
    void PressKey(engine::Key key);
    void Wait(int frames);
    bool Shot(std::string_view name);
    // Frames until the named screen is open, at most `limit`; false when it never opens.
    bool WaitForScreen(std::string_view name, int limit);
    // The centre of an active control in window pixels, or absent (logged). The path starts at any
    // active object of that name ("Page_1/Bottom Panel/Right").
    std::optional<engine::Vector2> CentreOf(std::string_view path) const;

    GameHost& host;
    std::filesystem::path folder;
    int shots = 0;
};
