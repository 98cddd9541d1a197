#pragma once

#include <mutex>

namespace engine {

// libcurl's process-wide set-up, done by the first transfer that asks for it, on whichever thread, and
// undone when this goes: setting up its TLS library costs about 2 MB of memory that a run which sends
// nothing never needs. Anything that sends over curl takes one, so it cannot outlive it.
class CurlLibrary {
  public:
    CurlLibrary();
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    // Sets libcurl up the first time; false when it could not start.
    bool Ready() const;

  private:
    mutable std::once_flag started;
    mutable bool ready = false;
};

} // namespace engine
