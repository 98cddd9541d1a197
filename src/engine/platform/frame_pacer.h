#pragma once

namespace engine {

// Keeps frames on a fixed beat: after each frame it says how long to sleep until the next one is due.
// A loop that falls more than a frame behind starts a new beat instead of rushing to catch up.
class FramePacer {
  public:
    // `now` in seconds on a monotonic counter; returns the seconds to wait (0 when already late).
    double SecondsToWait(double now, int framesPerSecond);

  private:
    double nextFrameDue = -1;
};

} // namespace engine
