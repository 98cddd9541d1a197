/*
 * Reads and replaces the outbox file and screens the address it is posted to. Load has to run
 * before Store, since it is Load that finds out whether the file may be overwritten.
 */
#include "engine/net/outbox_store.h"

#include "engine/base/log.h"
#include "engine/net/outbox_file.h"
#include "engine/net/web_address.h"
#include "engine/services/atomic_file.h"
#include "engine/services/stored_file.h"

#include <string>

namespace engine {

// An empty address passes without a log line, as it simply means none is set.
std::string OutboxAddress(const std::string& address) {
    if (address.empty() || IsWebAddress(address)) return address;
    Log::Error("[Web form] \"{}\" is not a web address; posts wait in the outbox", address);
    return {};
}

std::vector<FormFields> OutboxStore::Load() {
    static constexpr StoredFileWords words{.Subject = "[Web form] the outbox",
                                           .StartFresh = "started with an empty outbox",
                                           .LeaveAlone = "it is left alone and new posts are not kept"};
    std::vector<FormFields> posts;
    // The list is assigned only once the whole text has parsed, so a throw leaves it empty.
    if (ReadStoredFile(file, words, [&posts](const std::string& text) { posts = ParseOutbox(text); }) ==
        StoredFileRead::LeftAlone)
        writable = false;
    return posts;
}

bool OutboxStore::Store(std::string_view text) {
    // Nothing switches this back on, so after such a load each Store of this object gives false.
    if (!writable) return false;
    try {
        WriteFileAtomically(file, text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[Web form] could not store the outbox {}: {}", file.string(), error.what());
        return false;
    }
}

} // namespace engine
