#pragma once

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "engine/sdl/sdl_app.h"
#include "engine/services/data_folder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "options.h"

#include <memory>

// Everything one run of the program needs, wired together: the world, the SDL window (or offscreen
// surface), UI, events and sound, with the first screen open. Headless runs (and the shots and the
// scripted session, which are always headless) step a manual clock by one frame each loop.
class GameHost {
  public:
    explicit GameHost(const AppOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Plays what the options asked for; the program's exit code.
    int Run();

    engine::World& GetWorld() { return world; }
    engine::SdlApp& App() { return app; }
    const AppOptions& Options() const { return options; }

  private:
    static bool RunsHeadless(const AppOptions& options);
    static engine::SdlAppSetup AppSetup(const AppOptions& options);

    AppOptions options;
    engine::World world;
    engine::SdlApp app;
    engine::UiSystem ui;
    engine::EventSystem events;
    engine::AudioSystem audio;
    engine::DataFolder dataFolder;
};
