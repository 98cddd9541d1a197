#pragma once

#include <string_view>

// The names of the screens the start-up framework knows, each the same as its constant's name.
struct ScenesData {
    static constexpr std::string_view boot = "boot";
    static constexpr std::string_view loading = "loading";
    static constexpr std::string_view menu = "menu";
    static constexpr std::string_view game = "game";
    static constexpr std::string_view level = "level";
    static constexpr std::string_view tutorial = "tutorial";
    static constexpr std::string_view settings = "settings";
    static constexpr std::string_view shop = "shop";
    static constexpr std::string_view rewards = "rewards";
    static constexpr std::string_view results = "results";
    static constexpr std::string_view pause = "pause";
    static constexpr std::string_view credits = "credits";
    static constexpr std::string_view sandbox = "sandbox";
};
