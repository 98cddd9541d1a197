/*
 * Folds one JSON tree into another in place, recursing where both sides hold an object under the
 * same name.
 */
#include "core/services/player_data_merge.h"

#include <algorithm>

void MergePlayerDataJson(nlohmann::json& base, const nlohmann::json& overlay) {
    for (const auto& [name, value] : overlay.items()) {
        const auto found = base.find(name);
        if (found == base.end()) {
            base[name] = value;
        } else if (found->is_object() && value.is_object()) {
            MergePlayerDataJson(*found, value);
        } else if (found->is_array() && value.is_array()) {
            // Base [1, 2] with overlay [2, 3, 3] becomes [1, 2, 3], because each search sees what
            // was appended before it.
            for (const auto& element : value)
                if (std::ranges::find(*found, element) == found->end()) found->push_back(element);
        } else if (!value.is_null()) {
            *found = value;
        }
    }
}
