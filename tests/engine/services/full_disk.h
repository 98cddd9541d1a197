#pragma once

#include <csignal>
#include <sys/resource.h>

// A disk that is full while this lives: the file-size limit makes every write past `bytes` fail with
// EFBIG, as writes to a full disk fail with ENOSPC. The signal the limit raises is ignored meanwhile.
class FullDisk {
  public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit saved{};
    void (*previousHandler)(int);
};
