#pragma once

#include "engine/services/file_contents.h"

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

// The far end of a FIFO, as a program reading a pipe: reads on a thread of its own until Received. It keeps
// a writing end open itself until then, so the read never blocks for good, even when the writer never
// came or swapped the FIFO for a file.
class FifoReader {
  public:
    explicit FifoReader(const std::filesystem::path& path)
        : keeper(::open(path.c_str(), O_RDWR | O_CLOEXEC)),
          reader([this, path] { received = ReadBytes(path); }) {}
    ~FifoReader() { Received(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // What came through, once every writer has gone.
    const std::string& Received() {
        if (keeper >= 0) ::close(keeper);
        keeper = -1;
        if (reader.joinable()) reader.join();
        return received;
    }

  private:
    int keeper;
    std::string received;
    std::thread reader;
};
