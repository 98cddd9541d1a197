#pragma once

namespace engine {

// libcurl's process-wide set-up, done once at the start of the program on the main thread, before any
// transfer; it is undone when this goes. Anything that sends over curl takes one, so it cannot outlive it.
class CurlLibrary {
  public:
    CurlLibrary();
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    bool Ready() const { return ready; }

  private:
    bool ready = false;
};

} // namespace engine
