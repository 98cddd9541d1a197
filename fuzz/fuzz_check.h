#pragma once

#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// What every fuzz target shares: a quiet log, and a property check that stops the run as a finding.

inline void QuietLog() {
    engine::Log::SetConsoleEnabled(false);
}

// A property that does not hold is a finding: the message, then an abort that libFuzzer reports with the
// input that caused it.
inline void Require(bool holds, std::string_view property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}

inline std::string_view TextOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
