#pragma once

#include "engine/speech/i_speech.h"

#include <cstdint>

namespace engine::web {

// The voice of a page: the browser's own speech synthesis (the Web Speech API), in the voice it has for
// the language. A browser with no voice for it answers HasVoice with false, so the board says so.
class BrowserSpeech final : public ISpeech {
  public:
    BrowserSpeech();
    ~BrowserSpeech() override;
    BrowserSpeech(const BrowserSpeech&) = delete;
    BrowserSpeech& operator=(const BrowserSpeech&) = delete;

    // Asks the browser each time: its voices may arrive after the page has started.
    bool HasVoice(std::string_view language) const override;
    void Speak(std::string_view text, std::string_view language) override;
    void Stop() override;
    bool IsSpeaking() const override { return speaking != 0; }
    // The browser cannot change an utterance under way: the volume reaches the next sentence.
    void SetVolume(float value) override { volume = value; }
    void Update() override {}

    // The page's news that utterance `serial` ended or failed.
    static void Ended(std::uint32_t serial);

  private:
    float volume = 1;
    std::uint32_t lastSerial = 0;
    // The serial of the utterance under way; 0 for none.
    std::uint32_t speaking = 0;
};

} // namespace engine::web
