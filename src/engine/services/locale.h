#pragma once

#include <string>

namespace engine {

// A language the game can be shown in. Two locales are the same language when their codes match.
struct Locale {
    std::string Code;
    std::string DisplayName;

    friend bool operator==(const Locale& left, const Locale& right) { return left.Code == right.Code; }
};

} // namespace engine
