#pragma once

#include "engine/net/form_fields.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The outbox file of a web form, read once when the outbox starts and written whole after each change. A
// damaged file is logged and kept beside itself as a copy, and the outbox starts empty; a file that can be
// neither read nor copied aside is left alone, and nothing is written over it.
class OutboxStore {
  public:
    static constexpr std::string_view FileName = "Outbox.json";

    explicit OutboxStore(std::filesystem::path file) : file(std::move(file)) {}

    // The waiting posts, the oldest first; none when there is no file (or a damaged one).
    std::vector<FormFields> Load();
    // Replaces the file with `text` (an OutboxText). Failures are logged and give false: the posts stay in
    // memory and are stored with the next change.
    bool Store(std::string_view text);

  private:
    const std::filesystem::path file;
    // Off when a file we could not read or copy aside lies there: overwriting it could lose its posts.
    bool writable = true;
};

// The deployment's web-form address as an outbox posts to it: anything but an http(s) address counts as none
// (logged), and the posts wait in the file.
std::string OutboxAddress(const std::string& address);

} // namespace engine
