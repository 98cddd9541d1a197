#pragma once

#include <array>
#include <string_view>

// The languages of the game's text tables, in the order of their resources "00", "01", ...: the
// options of the language selector and the buttons of the first-launch page.
struct Language {
    std::string_view Index;
    std::string_view Name;
};

constexpr std::array<Language, 2> languages{{{"00", "Русский"}, {"01", "English"}}};
