#pragma once

#include <nlohmann/json.hpp>

// Lays `overlay` over `base`, member by member, names compared exactly: a member the base lacks is added;
// two objects merge by these same rules; two arrays become their union (the overlay's elements that the
// base does not hold are appended); otherwise the overlay's value replaces the base's unless it is null.
void MergePlayerDataJson(nlohmann::ordered_json& base, const nlohmann::ordered_json& overlay);
