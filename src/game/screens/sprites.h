/*
 * Names the sprites as compile-time constants, so the page builders pass a constant and a misspelt
 * name fails to compile. The struct holds no state, and its views point at string literals, which
 * live as long as the program. Code that needs an owning string makes one, as the praise page does
 * with Star. The arrows are indexed by direction digit minus one, so '3' is entry 2.
 */
#pragma once

#include "engine/render/draw_list.h"

#include <array>
#include <string_view>

// The sprite files of the game screen (assets/sprites/NAME.png): white glyphs the screen tints.
struct Sprites {
    static constexpr std::string_view Star = "star";
    static constexpr std::string_view Back = "back";
    static constexpr std::string_view Menu = "menu";
    static constexpr std::string_view Box = "box";
    static constexpr std::string_view Round = "round";
    static constexpr std::string_view Time = "time";
    static constexpr std::string_view BoxChecked = "boxChecked";
    static constexpr std::string_view RoundChecked = "roundChecked";
    static constexpr std::string_view TimeChecked = "timeChecked";
    static constexpr std::string_view Undo = "undo";
    static constexpr std::string_view Point = "point";
    static constexpr std::string_view BoxEmpty = "boxEmpty";
    static constexpr std::string_view OpenInBrowser = "openInBrowser";
    // One arrow per direction character '1'..'8'.
    static constexpr std::array<std::string_view, 8> Arrow{"arrow_1", "arrow_2", "arrow_3", "arrow_4",
                                                           "arrow_5", "arrow_6", "arrow_7", "arrow_8"};

    static constexpr std::string_view Swatch = "swatch";
    static constexpr std::string_view SwatchActive = "swatch_active";
    static constexpr std::string_view SwatchRim = "swatch_rim";
    static constexpr std::string_view TurnPhone = "turn_phone";
    static constexpr std::string_view Circle = "circle";
    static constexpr std::string_view Lock = "lock";
    static constexpr std::string_view Video = "video";
    static constexpr std::string_view GridEditor = "grid_editor";
    static constexpr std::string_view List = "icon_list";
    static constexpr std::string_view Pencil = "icon_pencil";
    static constexpr std::string_view Help = "icon_help";
    static constexpr std::string_view Palette = "icon_palette";
    static constexpr std::string_view Settings = "icon_settings";
    static constexpr std::string_view Info = "icon_info";
    static constexpr std::string_view Eye = "icon_eye";
    static constexpr std::string_view Play = "icon_play";
    static constexpr std::string_view Restart = "icon_restart";
    static constexpr std::string_view Send = "icon_send";
    static constexpr std::string_view Pause = "icon_pause";
    static constexpr std::string_view Repeat = "icon_repeat";

    // A rounded rectangle, nine-sliced; at this many sprite pixels per unit its corners round by 10 units.
    static constexpr std::string_view Panel = "panel";
    // The border is in sprite pixels. A corner of 10 units takes 16 pixels at 1.6 pixels per unit,
    // which lies inside the 20, so the curve stays in the corner slices that are not stretched.
    static constexpr engine::SliceBorder PanelBorder{20, 20, 20, 20};
    // Goes with the border and the drawn corner: at 3.2 the same 16 pixels would round by only 5
    // units.
    static constexpr float PanelPixelsPerUnit = 1.6f;
};
