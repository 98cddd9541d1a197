#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_style.h"
#include "game/screens/sprites.h"

// The look of the game: light squared paper, dark ink, the theme colour on the header and the main buttons
// (through the shared theme material), one margin and one set of type sizes everywhere. The boot screen and
// the gallery take their colours from here too.
struct Look {
    static constexpr engine::Color Paper{0.969f, 0.961f, 0.937f, 1};
    static constexpr engine::Color GridLine{0.87f, 0.89f, 0.92f, 1};
    static constexpr engine::Color Card{1, 1, 1, 1};
    static constexpr engine::Color Ink{0.13f, 0.15f, 0.17f, 1};
    static constexpr engine::Color Muted{0.40f, 0.42f, 0.45f, 1};
    static constexpr engine::Color Line{0.86f, 0.86f, 0.84f, 1};
    static constexpr engine::Color Quiet{0.93f, 0.93f, 0.91f, 1};
    static constexpr engine::Color Shade{0, 0, 0, 0.16f};
    static constexpr engine::Color Dim{0.08f, 0.09f, 0.10f, 0.55f};
    static constexpr engine::Color Pencil{0.20f, 0.24f, 0.30f, 1};
    // The highlight along the top of a progress bar.
    static constexpr engine::Color Shine{1, 1, 1, 0.35f};
    // The first launch's theme colour, which the theme material shows until a theme is applied.
    static constexpr engine::Color Theme = engine::Color::FromBytes(241, 196, 15);

    // The width of the game's column, the reference canvas's width.
    static constexpr float ColumnWidth = 450;
    // Below this height the column is scaled down whole; down to it the 48-unit buttons stay 44 units, the
    // least a finger hits reliably. A taller page (the editor) scales itself within the column.
    static constexpr float ColumnMinimumHeight = 634;
    // Seconds the pages and dialogs take to glide aside for the banner when it arrives.
    static constexpr float BannerSlideSeconds = 0.25f;
    static constexpr float Margin = 16;
    static constexpr float Gap = 12;
    static constexpr float HeaderHeight = 64;
    static constexpr float ControlHeight = 56;
    static constexpr float IconButton = 48;
    static constexpr float GridCell = 25;

    static constexpr float TitleSize = 26;
    static constexpr float HeadingSize = 24;
    static constexpr float ButtonSize = 22;
    static constexpr float BodySize = 20;

    // What the screen builders make their cards, panels and labels with.
    static constexpr engine::UiStyle Style{.Ink = Ink,
                                           .Card = Card,
                                           .Line = Line,
                                           .Shade = Shade,
                                           .ShadeOffset = {0, -2},
                                           .BodySize = BodySize,
                                           .ShrinkTextToFit = true,
                                           .RoundedSprite = Sprites::Panel,
                                           .RoundedBorder = Sprites::PanelBorder,
                                           .RoundedPixelsPerUnit = Sprites::PanelPixelsPerUnit};
};
