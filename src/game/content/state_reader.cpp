/*
 * Turns the stored digit string into a list of states that starts as all zeros, so whatever is not
 * overwritten counts as not completed.
 */
#include "game/content/state_reader.h"

#include "engine/base/log.h"

std::vector<int> ReadStates(std::string_view stored, size_t entries) {
    std::vector<int> states(entries, 0);
    if (stored.size() > entries)
        engine::Log::Warning("[Dictations] \"State\" holds {} states for {} dictations; the rest are ignored",
                             stored.size(), entries);
    bool damaged = false;
    // Both bounds are needed, as either side may be shorter: "02x" with 4 entries gives 0, 2, 0,
    // 0.
    for (size_t k = 0; k < stored.size() && k < entries; ++k) {
        const char digit = stored[k];
        if (digit >= '0' && digit <= '3')
            states[k] = digit - '0';
        else
            damaged = true;
    }
    if (damaged)
        engine::Log::Warning("[Dictations] \"State\" holds characters that are no state; those dictations "
                             "start as not completed");
    return states;
}
