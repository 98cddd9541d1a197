#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Reads the stored "State": one digit '0'..'3' per catalogue entry, in catalogue order. The result has
// exactly `entries` states; entries beyond the string, and characters that are no state, start as not
// completed (0), and digits beyond the catalogue are ignored, each with a log line.
std::vector<int> ReadStates(std::string_view stored, size_t entries);
