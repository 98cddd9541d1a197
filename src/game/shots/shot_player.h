#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

class GameManager;

namespace engine {
class World;
}

// A picture that could not be reached the way a player reaches it.
class ShotPlayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Plays the game for a picture the way a player reaches it: taps on what is shown and real time going by,
// frame by frame, so ads load, count down and report as they do in play.
class ShotPlayer {
  public:
    explicit ShotPlayer(GameManager& game);

    // A press and a release on the middle of the shown object at the path, whose first name is an active
    // object ("Page_4/ColorVideo/Watch"), once the player can see it: a page still moving into place, or
    // a banner still over it, is waited out for a moment. Throws ShotPlayError when it cannot be tapped.
    void Tap(std::string_view path);
    void Wait(double seconds);
    // Waits until `done` holds, for at most `limitSeconds`; whether it came to hold.
    bool WaitFor(const std::function<bool()>& done, double limitSeconds);
    bool IsShown(std::string_view path) const;

  private:
    engine::World& world;
};
