#pragma once

#include "engine/time/clock.h"

namespace engine {

// Measures real time between Start and Stop (or now, while running) on a given clock.
class Stopwatch {
  public:
    explicit Stopwatch(const IClock& clock) : clock(&clock) {}

    void Start() {
        if (running) return;
        startedAt = clock->MonotonicSeconds();
        running = true;
    }
    void Stop() {
        if (!running) return;
        accumulated += clock->MonotonicSeconds() - startedAt;
        running = false;
    }
    void Reset() {
        accumulated = 0;
        running = false;
    }
    bool IsRunning() const { return running; }
    double ElapsedSeconds() const {
        return accumulated + (running ? clock->MonotonicSeconds() - startedAt : 0.0);
    }

  private:
    const IClock* clock;
    double startedAt = 0;
    double accumulated = 0;
    bool running = false;
};

} // namespace engine
