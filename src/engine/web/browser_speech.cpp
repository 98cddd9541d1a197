/*
 * Speaks through the browser's speech synthesis, one utterance at a time. Each Speak takes a new
 * serial, which travels to the page and comes back through dictation_speech_ended when the
 * utterance ends or fails. The exported function has no object to call on, so it finds the current
 * one through theSpeech.
 */
#include "engine/web/browser_speech.h"

#include "engine/base/log.h"

#include <emscripten.h>
#include <string>

namespace {

engine::web::BrowserSpeech* theSpeech = nullptr;

// The browser's voice for a language code ("pt" takes "pt-BR" or "pt-PT"), its own language's first.
EM_JS(int, page_has_voice, (const char* language), {
    if (!window.speechSynthesis) return 0;
    const code = UTF8ToString(language).toLowerCase();
    return speechSynthesis.getVoices().some(function(voice) {
        // Some browsers write "pt_BR", which becomes "pt-br" here. The hyphen in the prefix test
        // keeps a two-letter code from matching a longer one that merely begins with the same
        // letters.
        const lang = voice.lang.toLowerCase().replace("_", "-");
        return lang == code || lang.startsWith(code + "-");
    })
               ? 1
               : 0;
});

EM_JS(void, page_speak, (int serial, const char* text, const char* language, float volume), {
    if (!window.speechSynthesis) return;
    const code = UTF8ToString(language).toLowerCase();
    const voices = speechSynthesis.getVoices().filter(function(voice) {
        const lang = voice.lang.toLowerCase().replace("_", "-");
        return lang == code || lang.startsWith(code + "-");
    });
    const utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.lang = voices.length ? voices[0].lang : code;
    if (voices.length) utterance.voice = voices[0];
    utterance.volume = volume;
    const ended = function() {
        Module.ccall("dictation_speech_ended", null, ["number"], [serial]);
    };
    utterance.onend = ended;
    utterance.onerror = ended;
    speechSynthesis.cancel();
    speechSynthesis.speak(utterance);
});

EM_JS(void, page_stop_speaking, (), {
    if (window.speechSynthesis) speechSynthesis.cancel();
});

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dictation_speech_ended(std::uint32_t serial) {
    engine::web::BrowserSpeech::Ended(serial);
}

namespace engine::web {

BrowserSpeech::BrowserSpeech() {
    theSpeech = this;
}

BrowserSpeech::~BrowserSpeech() {
    page_stop_speaking();
    theSpeech = nullptr;
}

bool BrowserSpeech::HasVoice(std::string_view language) const {
    return page_has_voice(std::string(language).c_str()) != 0;
}

void BrowserSpeech::Speak(std::string_view text, std::string_view language) {
    // Starting a sentence cancels the one before, whose end may be reported late. With serial 5
    // speaking, news of serial 4 doesn't match in Ended and leaves IsSpeaking true.
    speaking = ++lastSerial;
    page_speak(static_cast<int>(speaking), std::string(text).c_str(), std::string(language).c_str(), volume);
}

void BrowserSpeech::Stop() {
    speaking = 0;
    page_stop_speaking();
}

void BrowserSpeech::Ended(std::uint32_t serial) {
    if (theSpeech && theSpeech->speaking == serial) theSpeech->speaking = 0;
}

} // namespace engine::web
