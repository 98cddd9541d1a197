#pragma once

namespace engine {

// The mixer's close waits for SDL's audio thread to finish its buffer and then to drain two more, tens of
// milliseconds the program would spend doing nothing on its way out. So the close runs on a thread of its own
// that nothing waits for, unless a new device is about to open.
class BackgroundClose {
  public:
    // Closes the open mixer in the background; what it played must already be halted and freed.
    static void CloseMixer();
    // Waits for a close still running and lets go of the audio subsystem it held; before the mixer opens
    // again.
    static void FinishPending();
};

} // namespace engine
