#pragma once

#include <string_view>

namespace engine {

// The game's voice: says one sentence at a time in a language ("ru", "en", ...), registered with the
// world like the other services. Every call comes from the main thread.
class ISpeech {
  public:
    virtual ~ISpeech() = default;

    // Whether a sentence in this language can be said at all.
    virtual bool HasVoice(std::string_view language) const = 0;
    // Starts saying the sentence, in place of whatever was being said.
    virtual void Speak(std::string_view text, std::string_view language) = 0;
    // Silences the sentence being said and forgets one still being prepared.
    virtual void Stop() = 0;
    // True from Speak until the sentence has been said or stopped.
    virtual bool IsSpeaking() const = 0;
    // 0 silences the voice without changing how long a sentence takes; it reaches the sentence being said.
    virtual void SetVolume(float volume) = 0;
    // Once a frame: a voice that prepares its sound elsewhere starts it here.
    virtual void Update() = 0;
};

} // namespace engine
