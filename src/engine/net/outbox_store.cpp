#include "engine/net/outbox_store.h"

#include "engine/base/log.h"
#include "engine/net/outbox_file.h"
#include "engine/net/web_address.h"
#include "engine/services/atomic_file.h"
#include "engine/services/damaged_copy.h"
#include "engine/services/whole_file.h"

#include <optional>
#include <string>

namespace engine {

std::string OutboxAddress(const std::string& address) {
    if (address.empty() || IsWebAddress(address)) return address;
    Log::Error("[Web form] \"{}\" is not a web address; posts wait in the outbox", address);
    return {};
}

std::vector<FormFields> OutboxStore::Load() {
    RemoveLeftoverTempFiles(file);
    std::optional<std::string> bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const std::exception& error) {
        writable = false;
        Log::Error(
            "[Web form] the outbox {} cannot be read ({}); it is left alone and new posts are not kept",
            file.string(), error.what());
        return {};
    }
    if (!bytes) return {};
    try {
        return ParseOutbox(*bytes);
    } catch (const std::exception& damage) {
        try {
            const std::filesystem::path copy = KeepDamagedCopy(file, *bytes);
            Log::Error(
                "[Web form] the outbox {} is damaged ({}); kept it as {} and started with an empty outbox",
                file.string(), ClippedForLog(damage.what()), copy.string());
        } catch (const std::exception& error) {
            writable = false;
            Log::Error("[Web form] the outbox {} is damaged ({}) and no copy could be kept ({}); it is left "
                       "alone and new posts are not kept",
                       file.string(), ClippedForLog(damage.what()), error.what());
        }
    }
    return {};
}

void OutboxStore::Store(const std::vector<FormFields>& posts) {
    if (!writable) return;
    try {
        WriteFileAtomically(file, OutboxText(posts));
    } catch (const std::exception& error) {
        Log::Error("[Web form] could not store the outbox {}: {}", file.string(), error.what());
    }
}

} // namespace engine
