#pragma once

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

// What the page tells its scripts (the browser tests among them) about the running game. After every
// frame window.dictation holds the frames run, the pictures drawn and the frame of the last one, the open
// screen, the screen's size and safe area in pixels, whether the ad network still has news to deliver and,
// once the game screen has drawn, the moment of its first picture. dictation_control_rect(path) says where a
// control is on the canvas and what sprite and text it shows.
class PageProbe {
  public:
    PageProbe(engine::World& world, const engine::UiSystem& ui);
    ~PageProbe();
    PageProbe(const PageProbe&) = delete;
    PageProbe& operator=(const PageProbe&) = delete;

    void AfterFrame(long framesRun);

  private:
    engine::World& world;
    const engine::UiSystem& ui;
};
