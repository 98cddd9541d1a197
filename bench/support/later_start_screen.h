#pragma once

#include "engine/audio/audio_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/services/i_resources.h"
#include "engine/services/memory_preference_store.h"
#include "game/game_manager.h"
#include "game/screens/game_screen.h"

#include <vector>

namespace bench {

// The game screen of a later start (language chosen, privacy notice accepted) in a bare world, over the
// caller's resources and renderer; its services are unregistered again when it goes.
class LaterStartScreen {
  public:
    template <class Renderer>
    LaterStartScreen(engine::World& world, engine::IResources& resources, Renderer& renderer,
                     engine::AudioSystem& audio)
        : world(world) {
        prefs.SetInt("FirstLaunch", 1);
        prefs.SetInt(GameManager::LanguageChosenKey, 1);
        prefs.SetString("CountryIndex", "01");
        prefs.SetInt("FirstPrivacyPolicy", 1);
        registrations.push_back(world.Register<engine::IPreferenceStore>(prefs));
        registrations.push_back(world.Register<engine::IResources>(resources));
        registrations.push_back(world.Register<engine::IRenderer>(renderer));
        registrations.push_back(world.Register<engine::IFontMetrics>(renderer));
        registrations.push_back(world.Register<engine::AudioSystem>(audio));
        RegisterGameScreen(world);
    }
    // The screens go first, while the systems they use on their way out are still registered.
    ~LaterStartScreen() { world.CloseAllScreens(); }
    LaterStartScreen(const LaterStartScreen&) = delete;
    LaterStartScreen& operator=(const LaterStartScreen&) = delete;

    // Opens the game screen and runs its first frame.
    GameManager& Open(double frameSeconds) {
        world.LoadScreen(GameScreenName);
        world.Step(frameSeconds);
        return *world.FindObjectOfType<GameManager>();
    }

  private:
    engine::World& world;
    engine::MemoryPreferenceStore prefs;
    std::vector<engine::SystemRegistration> registrations;
};

} // namespace bench
