/*
 * Checks sentence playback with a blockable synthesizer, a silent device and a hand-moved clock.
 * Speak hands a text over for synthesis, and the finished samples become a voice on the device
 * while the test keeps calling Update, so tests poll instead of expecting sound at once. Texts
 * differ in length, which makes a voice's duration tell which sentence was played. Shutting the
 * gate holds a synthesis halfway, giving a test time to replace or stop the sentence.
 */
#include "engine/audio/silent_audio_device.h"
#include "engine/speech/synthesized_speech.h"
#include "engine/time/clock.h"
#include "support/wait_until.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

namespace {

// Makes a tenth of a second of samples per character; holds every synthesis while the gate is shut.
class GatedSynthesizer final : public engine::ISpeechSynthesizer {
  public:
    static constexpr int Rate = 1000;

    void Shut() {
        const std::lock_guard lock(mutex);
        open = false;
    }
    void Open() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        // Notifying after the lock is released lets the woken synthesis take the mutex at once.
        opened.notify_all();
    }
    // Counts syntheses begun, not finished: a call blocked at the gate is already included, so a
    // test can wait for it.
    int Calls() const {
        const std::lock_guard lock(mutex);
        return calls;
    }

    // Takes no lock, because Synthesize calls it while holding the mutex, which cannot be locked
    // twice.
    bool HasVoice(std::string_view language) override { return language != "xx"; }
    std::optional<engine::PcmSound> Synthesize(std::string_view text, std::string_view language) override {
        std::unique_lock lock(mutex);
        ++calls;
        // Waiting gives up the mutex, so the test thread can still call Calls and Open meanwhile.
        opened.wait(lock, [this] { return open; });
        if (!HasVoice(language)) return std::nullopt;
        // "four" gives 4 * 1000 / 10 = 400 samples, or 0.4 s at this rate.
        return engine::PcmSound{Rate, 1, std::vector<std::int16_t>(text.size() * Rate / 10, 1000)};
    }

  private:
    mutable std::mutex mutex;
    std::condition_variable opened;
    bool open = true;
    int calls = 0;
};

class SynthesizedSpeechTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order: speech goes before the audio system it refers to,
    // and the clock outlives the device built on it. The two raw pointers only borrow from objects
    // handed to audio and speech.
    engine::ManualClock clock;
    engine::SilentAudioDevice* device = nullptr;
    GatedSynthesizer* synthesizer = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::SynthesizedSpeech> speech;

    SynthesizedSpeechTest() {
        auto silent = std::make_unique<engine::SilentAudioDevice>(clock);
        device = silent.get();
        audio = std::make_unique<engine::AudioSystem>(std::move(silent));
        auto gated = std::make_unique<GatedSynthesizer>();
        synthesizer = gated.get();
        speech = std::make_unique<engine::SynthesizedSpeech>(std::move(gated), *audio);
    }

    // Runs frames until the device has started `count` sounds.
    bool FramesUntilSounds(size_t count) {
        return WaitUntil([&] {
            speech->Update();
            return device->Voices().size() >= count;
        });
    }
};

TEST_F(SynthesizedSpeechTest, ASentenceIsPreparedOffTheMainThreadThenPlaysForItsLength) {
    speech->Speak("four", "en");
    EXPECT_TRUE(speech->IsSpeaking()) << "speaking from the moment it was asked";
    ASSERT_TRUE(FramesUntilSounds(1));
    EXPECT_DOUBLE_EQ(device->Voices()[0].Duration, 0.4);
    clock.Advance(0.3);
    EXPECT_TRUE(speech->IsSpeaking());
    clock.Advance(0.2);
    EXPECT_FALSE(speech->IsSpeaking());
}

TEST_F(SynthesizedSpeechTest, OnlyTheNewestSentencePlaysWhenTwoAreAskedQuickly) {
    synthesizer->Shut();
    speech->Speak("the first one", "en");
    // The first synthesis must be under way before the second request, or it might be replaced
    // without ever starting.
    ASSERT_TRUE(WaitUntil([&] { return synthesizer->Calls() == 1; }));
    speech->Speak("two", "en");
    synthesizer->Open();
    ASSERT_TRUE(FramesUntilSounds(1));
    // The first sentence's samples may arrive first; they are dropped, and only "two" is heard.
    ASSERT_TRUE(WaitUntil([&] { return synthesizer->Calls() == 2; }));
    // Extra frames give a wrongly kept first sentence the chance to sound before the count is
    // checked.
    for (int frame = 0; frame < 20; ++frame) speech->Update();
    ASSERT_EQ(device->Voices().size(), 1U);
    EXPECT_DOUBLE_EQ(device->Voices()[0].Duration, 0.3);
}

TEST_F(SynthesizedSpeechTest, StopSilencesTheSentenceAndForgetsOneBeingPrepared) {
    speech->Speak("abc", "en");
    ASSERT_TRUE(FramesUntilSounds(1));
    speech->Stop();
    EXPECT_FALSE(speech->IsSpeaking());
    EXPECT_EQ(device->PlayingCount(), 0U);

    synthesizer->Shut();
    speech->Speak("never heard", "en");
    // "abc" was call one, so a count of two means this sentence is held at the gate.
    ASSERT_TRUE(WaitUntil([&] { return synthesizer->Calls() == 2; }));
    speech->Stop();
    EXPECT_FALSE(speech->IsSpeaking());
    synthesizer->Open();
    // The worker takes sentences in order, so once the next one sounds the stopped one had its chance.
    speech->Speak("x", "en");
    ASSERT_TRUE(FramesUntilSounds(2));
    EXPECT_DOUBLE_EQ(device->Voices()[1].Duration, 0.1);
    EXPECT_EQ(device->Voices().size(), 2U);
}

TEST_F(SynthesizedSpeechTest, VolumeReachesTheSentenceBeingSaid) {
    speech->Speak("abcdef", "en");
    ASSERT_TRUE(FramesUntilSounds(1));
    EXPECT_FLOAT_EQ(device->Voices()[0].Volume, 1);
    speech->SetVolume(0);
    EXPECT_FLOAT_EQ(device->Voices()[0].Volume, 0);
    EXPECT_TRUE(speech->IsSpeaking()) << "a muted sentence still takes its time";
    speech->Speak("gh", "en");
    ASSERT_TRUE(FramesUntilSounds(2));
    EXPECT_FLOAT_EQ(device->Voices()[1].Volume, 0);
}

TEST_F(SynthesizedSpeechTest, ASentenceThatCannotBeMadeEndsTheSpeakingState) {
    EXPECT_FALSE(speech->HasVoice("xx"));
    speech->Speak("nothing", "xx");
    EXPECT_TRUE(WaitUntil([&] {
        speech->Update();
        return !speech->IsSpeaking();
    }));
    EXPECT_TRUE(device->Voices().empty());
}

} // namespace
