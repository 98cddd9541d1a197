// The outbox file: refused, or the waiting posts, which written back read back the same.
#include "engine/net/outbox_file.h"
#include "fuzz_check.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::vector<engine::FormFields> posts;
    try {
        posts = engine::ParseOutbox(TextOf(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    Require(engine::ParseOutbox(engine::OutboxText(posts)) == posts,
            "the outbox written back reads back the same");
    return 0;
}
