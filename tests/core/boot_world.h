#pragma once

#include "core/boot/init.h"
#include "core/boot/initialization_scene_controller.h"
#include "core/data_service_world.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/platform/cloud_services.h"
#include "engine/platform/resolution.h"
#include "engine/platform/screen.h"
#include "engine/ui/slider.h"
#include "support/lent_systems.h"

#include <memory>
#include <string>

// The boot's world: the player's files in a fresh folder, a display of 60 Hz, silent sound and no earlier
// boot in the process. Tests either open the real boot screen or put a driver of their own on the open one.
class BootWorld : public ServiceWorld {
  public:
    explicit BootWorld(int refreshRate = 60) {
        auto silent = std::make_unique<engine::SilentAudioDevice>(world.Clock());
        device = silent.get();
        audio = std::make_unique<engine::AudioSystem>(std::move(silent));
        Init::ResetForTests();
        engine::CloudServices::ResetForTests();
        screen.SetDisplay({450, 800, refreshRate}, 96);
        bootSystems.Lend(screen);
        bootSystems.Lend(*audio);
    }
    ~BootWorld() {
        Init::ResetForTests();
        engine::CloudServices::ResetForTests();
    }

    // The shipped boot screen, opened the way the program opens it.

    // A boot driver on a new root of the open screen, with a progress bar of its own unless told not to.
    Init& AddDriver(const ModuleRefs& modules, bool withController = true, float stepSeconds = 0.2f) {
        auto& init = world.ActiveScene()->CreateRoot("Init").AddComponent<Init>();
        init.ModulesInstances = modules;
        if (withController) {
            auto& bar = world.ActiveScene()->CreateRoot("ProgressBar").AddComponent<engine::Slider>();
            auto& controller = bar.GetGameObject().AddComponent<InitializationSceneController>();
            controller.SetProgressBar(&bar);
            controller.SetDuration(stepSeconds);
            init.SetInitializationSceneController(&controller);
        }
        return init;
    }

    std::string ActiveScreen() const { return world.ActiveScene() ? world.ActiveScene()->Name() : ""; }

    engine::Screen screen;
    engine::SilentAudioDevice* device = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;
    // Its own, declared after what it lends: a base's would outlive the screen and the audio.
    LentSystems bootSystems{world};
};
