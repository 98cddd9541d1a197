/*
 * Gives audio tests a world whose sounds go to a silent device, so they can inspect the voices
 * that were started. Tests act on source or audio, move time on with world.Step and read the
 * result from device. The device runs on the world's clock, so a clip ends only once a test has
 * stepped far enough.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/scene/world.h"
#include "support/lent_systems.h"

#include <gtest/gtest.h>
#include <memory>

// A world with a silent audio system, a 0.3 s "click", a 2 s "music" and one "Speaker" object with a source.
class AudioFixture : public ::testing::Test {
  protected:
    static constexpr double ClickLength = 0.3;
    static constexpr double MusicLength = 2.0;

    engine::World world{std::make_unique<engine::ManualClock>()};
    // Borrowed from audio, which owns the device, so it dangles once audio is reset.
    engine::SilentAudioDevice* device = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;
    LentSystems systems{world};
    std::shared_ptr<engine::AudioClip> click;
    std::shared_ptr<engine::AudioClip> music;
    engine::GameObject* speaker = nullptr;
    engine::AudioSource* source = nullptr;

    AudioFixture() {
        auto silent = std::make_unique<engine::SilentAudioDevice>(world.Clock());
        silent->SetClipLength("click", ClickLength);
        silent->SetClipLength("music", MusicLength);
        device = silent.get();
        audio = std::make_unique<engine::AudioSystem>(std::move(silent));
        systems.Lend(*audio);
        click = audio->LoadClip("click");
        music = audio->LoadClip("music");

        // speaker and source stay null until the screen's builder has run.
        world.RegisterScreen("screen", [this](engine::Scene& scene) {
            speaker = &scene.CreateRoot("Speaker");
            source = &speaker->AddComponent<engine::AudioSource>();
        });
        world.LoadScreen("screen");
        world.Step(0.016);
    }

    // Stopped voices stay in the list, so the index follows the order of starting. A missing index
    // throws.
    const engine::SilentVoice& Voice(size_t index) const { return device->Voices().at(index); }
};
