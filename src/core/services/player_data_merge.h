#pragma once

#include <nlohmann/json.hpp>

// Lays `overlay` over `base`, member by member, names compared exactly: a member the base lacks is added;
// two objects merge by these same rules; two arrays become their union (the overlay's elements that the
// base does not hold are appended); otherwise the overlay's value replaces the base's unless it is null.
// Names are looked up in the base's sorted map, so a file of many members merges in n log n.
void MergePlayerDataJson(nlohmann::json& base, const nlohmann::json& overlay);
