#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Points SDL at one audio driver while it lives and puts the previous choice back after.
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* driver) {
        if (const char* current = std::getenv(Name)) previous = current;
        setenv(Name, driver, 1);
    }
    ~ScopedAudioDriver() {
        if (previous)
            setenv(Name, previous->c_str(), 1);
        else
            unsetenv(Name);
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

  private:
    static constexpr const char* Name = "SDL_AUDIODRIVER";
    std::optional<std::string> previous;
};
