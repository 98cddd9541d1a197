// The stored "State": one state per entry whatever the string, each 0..3, and every digit that is a state
// kept at its place. The first byte is the catalogue's size.
#include "fuzz_check.h"
#include "game/content/state_reader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    if (size == 0) return 0;
    const size_t entries = data[0];
    const std::string_view stored = TextOf(data + 1, size - 1);
    const auto states = ReadStates(stored, entries);
    Require(states.size() == entries, "one state per entry");
    for (size_t k = 0; k < entries; ++k) {
        Require(states[k] >= 0 && states[k] <= 3, "a state is 0..3");
        const bool digit = k < stored.size() && stored[k] >= '0' && stored[k] <= '3';
        Require(states[k] == (digit ? stored[k] - '0' : 0), "a stored state is kept, anything else is 0");
    }
    return 0;
}
