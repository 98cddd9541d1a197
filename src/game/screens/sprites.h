#pragma once

#include <array>
#include <string_view>

// The sprite files of the game screen (assets/sprites/NAME.png).
struct Sprites {
    static constexpr std::string_view Star = "star";
    static constexpr std::string_view Back = "back";
    static constexpr std::string_view Menu = "menu";
    static constexpr std::string_view Box = "box";
    static constexpr std::string_view Round = "round";
    static constexpr std::string_view Time = "time";
    static constexpr std::string_view BoxChecked = "box_checked";
    static constexpr std::string_view RoundChecked = "round_checked";
    static constexpr std::string_view TimeChecked = "time_checked";
    static constexpr std::string_view Undo = "undo";
    static constexpr std::string_view Point = "point";
    static constexpr std::string_view BoxEmpty = "box_empty";
    static constexpr std::string_view OpenInBrowser = "open_in_browser";
    static constexpr std::string_view Swatch = "swatch";
    static constexpr std::string_view SwatchActive = "swatch_active";
    // One arrow per direction character '1'..'8'.
    static constexpr std::array<std::string_view, 8> Arrow{"arrow_1", "arrow_2", "arrow_3", "arrow_4",
                                                           "arrow_5", "arrow_6", "arrow_7", "arrow_8"};
};
