#pragma once

#include <string>
#include <vector>

namespace engine {

// One field of a URL-encoded form, as typed: the encoding happens where the form is sent.
struct FormField {
    std::string Key;
    std::string Value;
    bool operator==(const FormField&) const = default;
};

using FormFields = std::vector<FormField>;

} // namespace engine
