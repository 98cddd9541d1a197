// The preference file: either refused as damaged or entries of text and whole numbers, which the store
// writes and reads back unchanged.
#include "engine/services/file_preference_store.h"
#include "fuzz_check.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    engine::PreferenceTable::Entries entries;
    try {
        entries = engine::FilePreferenceStore::ParseText(TextOf(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    const std::string written = engine::FilePreferenceStore::Text(engine::PreferenceTable(entries));
    Require(engine::FilePreferenceStore::ParseText(written) == entries,
            "the file written reads back the same");
    return 0;
}
