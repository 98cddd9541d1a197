/*
 * Draws small command lists with the fixture's renderer and checks the pixels that come out, along
 * with the renderer's counters, damage rectangles and log lines. A test builds a DrawList through
 * ListOf, hands it to Draw and reads the picture back with Shot or OnSurface. Where the right
 * pixels are hard to state, the same commands are drawn under two setups and the pictures must
 * match exactly. Open starts a test over with a new setup, so a picture needed for comparison is
 * taken before the next Open. Caches and damage carry over from one Draw to the next, so in those
 * tests the order of the draws is part of the check.
 */
#include "engine/base/log.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/services/full_disk.h"
#include "engine/ui/polyline_mesh.h"
#include "surface_renderer.h"

#include <SDL_image.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

using engine::Color;
using engine::DrawList;
using engine::FillRectCommand;
using engine::PixelRect;
using Pixel = Picture::Pixel;

namespace {

constexpr Color navy{0, 0, 0.5f, 1};
constexpr Color red{1, 0, 0, 1};
// The 8-bit form of navy, for exact comparison. A channel of 0.5 gives 127.5 and is expected to
// round up to 128, so a renderer that truncated to 127 would fail nearly every background check
// here.
constexpr Pixel navyPixel{0, 0, 128, 255};
constexpr Pixel redPixel{255, 0, 0, 255};

// Takes the commands by value and moves them into the list, so a caller's named vector stays
// usable for a second draw. The navy default gives unpainted areas a colour that differs from the
// red used for most shapes.
DrawList ListOf(std::vector<engine::DrawCommand> commands, Color clear = navy) {
    return {clear, std::move(commands)};
}

} // namespace

using SdlRendererTest = SurfaceRendererTest;

TEST_F(SdlRendererTest, FilledRectCoversExactlyItsPixelsInItsColour) {
    // The rectangle is x, y, width, height, with the far edges excluded: columns 10 to 39 and rows
    // 20 to 59. Hence (39, 59) is the last red pixel, while (40, 40) and (25, 60) are already
    // background.
    renderer->Draw(ListOf({FillRectCommand{{10, 20, 30, 40}, red}}));
    const Picture shot = Shot();
    ASSERT_EQ(shot.Width(), Width);
    ASSERT_EQ(shot.Height(), Height);
    struct Case {
        int x, y;
        Pixel expected;
    };
    for (auto [x, y, expected] : std::vector<Case>{{10, 20, redPixel},
                                                   {39, 59, redPixel},
                                                   {25, 40, redPixel},
                                                   {9, 20, navyPixel},
                                                   {40, 40, navyPixel},
                                                   {25, 19, navyPixel},
                                                   {25, 60, navyPixel},
                                                   {150, 100, navyPixel}})
        EXPECT_EQ(shot.At(x, y), expected) << x << ", " << y;
    // The probes above only sample; this count takes in the whole surface. Exactly 30 * 40 = 1200
    // pixels may differ from the background, so a stray or missing pixel anywhere shows up.
    EXPECT_EQ(shot.CountDifferent(0, 0, Width, Height, navyPixel), 30 * 40);
}

TEST_F(SdlRendererTest, TranslucentFillBlendsOverWhatIsBelow) {
    // White at half alpha over black gives 255 * 0.5 = 127.5 per colour channel. The tolerance of
    // 2 allows for different rounding in the blend, but the result must stay fully opaque.
    renderer->Draw(ListOf({FillRectCommand{{0, 0, 50, 50}, {1, 1, 1, 0.5f}}}, {0, 0, 0, 1}));
    const Pixel blended = Shot().At(10, 10);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_EQ(blended.a, 255);
}

TEST_F(SdlRendererTest, TranslucentFillUnderAnOpaqueOneShowsOnlyAroundIt) {
    // A shadow and the shape that casts it, as the UI draws them.
    renderer->Draw(
        ListOf({FillRectCommand{{0, 0, 100, 100}, {0, 0, 0, 0.5f}}, FillRectCommand{{10, 10, 50, 50}, red}},
               {0, 0, 1, 1}));
    const Picture shot = Shot();
    const Pixel shaded = shot.At(5, 5);
    // Black at half alpha halves the blue below it, from 255 to about 128. This one pixel then
    // serves as the exact reference for the other probes, so the shadow has to be uniform even if
    // it is painted in several pieces around the red shape.
    EXPECT_NEAR(shaded.b, 128, 2);
    EXPECT_EQ(shaded.r, 0);
    // The red shape covers columns and rows 10 to 59. The probes lie right of it, below it, left
    // of it, above it and beyond its corner, and (99, 99) is the shadow's last pixel; (100, 100),
    // checked further down, is the first one outside.
    for (auto [x, y] :
         std::vector<std::pair<int, int>>{{80, 80}, {30, 80}, {80, 30}, {5, 30}, {30, 5}, {99, 99}})
        EXPECT_EQ(shot.At(x, y), shaded) << x << ", " << y;
    EXPECT_EQ(shot.CountDifferent(10, 10, 50, 50, redPixel), 0);
    EXPECT_EQ(shot.At(100, 100), (Pixel{0, 0, 255, 255}));
}

// The renderer paints a translucent fill that lies on one solid fill as an opaque one of the blended colour,
// and leaves out what later opaque fills hide. Its pictures must be those of a renderer that paints every
// fill whole and blends in order; a magenta frame drawn first shows any pixel left unpainted.
TEST_F(SdlRendererTest, PlannedFillsPaintWhatBlendingInOrderPaints) {
    const auto fill = [](PixelRect rect, Color color) { return FillRectCommand{rect, color}; };
    // Shared by many of the cases below: it covers columns 20 to 99 and rows 20 to 79. Whether
    // another fill lies inside it, across its edge or beneath it follows from those bounds.
    const FillRectCommand card{{20, 20, 80, 60}, red};
    const engine::TextCommand mark{"Mark", {10, 10}, 40, true, {1, 1, 1, 1}};
    const engine::TextCommand label{"ab", {30, 30}, 14, false, {0, 0, 0, 1}};
    MakeSprite("tile", 12, 12, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(x * 20), static_cast<Uint8>(y * 20), 77, 255};
    });
    const engine::SpriteCommand tile{"tile", {30, 30, 60, 50}, Color{}, {}, 1};
    struct Case {
        const char* what;
        std::vector<engine::DrawCommand> commands;
    };
    for (const auto& [what, commands] : std::vector<Case>{
             {"fills of several alphas",
              {fill({0, 0, 50, 50}, {1, 1, 1, 0.5f}), fill({60, 0, 50, 50}, {0.2f, 0.7f, 0.1f, 0.1f}),
               fill({120, 0, 50, 50}, {0, 0, 0, 0.9f}), fill({0, 60, 50, 50}, {0.9f, 0.4f, 0.3f, 0.02f})}},
             {"fills stacked",
              {fill({0, 0, 100, 100}, {1, 1, 1, 0.3f}), fill({50, 50, 100, 100}, {1, 0, 0, 0.6f})}},
             {"a card and its shadow", {fill({24, 26, 80, 60}, {0, 0, 0, 0.25f}), card}},
             {"a fill across a card's edge", {card, fill({60, 40, 100, 80}, {1, 1, 1, 0.5f})}},
             {"a fill inside a card", {card, fill({30, 30, 40, 30}, {1, 1, 1, 0.5f})}},
             {"a fill over text on a card",
              {fill({0, 0, 150, 100}, {1, 1, 0, 1}), mark, fill({60, 5, 80, 60}, {0, 0, 0, 0.5f})}},
             {"a clipped card hides only its visible part",
              {fill({0, 0, 200, 100}, {0, 1, 0, 0.5f}), engine::PushClipCommand{{0, 0, 60, 160}}, card,
               engine::PopClipCommand{}, fill({70, 30, 20, 20}, {1, 1, 1, 0.5f})}},
             {"a card under a clip drawn away entirely",
              {engine::PushClipCommand{{0, 0, 0, 0}}, card, engine::PopClipCommand{},
               fill({30, 30, 20, 20}, {1, 1, 1, 0.5f})}},
             {"a full-width bar over the paper", {fill({0, 40, Width, 30}, {1, 1, 0, 1})}},
             {"a blended fill over text, partly under a card",
              {mark, fill({0, 0, 150, 100}, {0, 0, 0, 0.5f}), card}},
             {"opaque fills over one another",
              {fill({0, 0, 150, 150}, {0, 1, 1, 1}), card, fill({40, 40, 20, 20}, {1, 1, 0, 1}),
               fill({10, 10, 150, 20}, {0, 0, 0, 0.5f})}},
             {"a bar too thin to cut out, down across a card", {card, fill({40, 10, 8, 100}, {1, 1, 0, 1})}},
             {"a card over text, a thin bar over the card",
              {mark, card, fill({40, 65, 8, 60}, {0, 1, 1, 1}), fill({0, 130, Width, 30}, {0, 1, 0, 1})}},
             {"text on a card, and text a later card hides",
              {label, card, label, fill({0, 0, 60, 60}, {1, 1, 0, 1}), mark}},
             {"an opaque picture over fills, and fills over it",
              {fill({0, 0, 120, 120}, {1, 1, 0, 1}), tile, fill({50, 40, 80, 20}, {0, 0, 1, 1}),
               fill({60, 70, 20, 40}, {1, 1, 1, 0.5f})}},
         }) {
        // The paper is a command of its own, not the clear colour, so the fills of a case start
        // out on one solid opaque fill. It also covers the whole surface, which means the second
        // frame has to replace every magenta pixel of the first.
        std::vector<engine::DrawCommand> onPaper{fill({0, 0, Width, Height}, navy)};
        onPaper.insert(onPaper.end(), commands.begin(), commands.end());
        engine::SdlRendererSetup plain;
        // With planning off the renderer paints the fills whole and in order, which gives the
        // reference picture. It must be captured before the inner loop opens the next renderer.
        plain.PlanFills = false;
        Open(std::move(plain));
        renderer->Draw(ListOf(onPaper));
        const Picture inOrder = Shot();
        // Planned both through SDL and by the renderer's own fills straight into the surface.
        for (const bool direct : {false, true}) {
            Open({}, direct);
            renderer->Draw(ListOf({fill({0, 0, Width, Height}, {1, 0, 1, 1})}));
            renderer->Draw(ListOf(onPaper));
            const Picture planned = Shot();
            // No tolerance here, unlike the blending tests: a colour blended once in advance must
            // round to the same 8-bit value as blending pixel by pixel.
            EXPECT_EQ(planned.CountDifferent(inOrder), 0) << what << (direct ? ", direct" : "");
            // Counts the pixels that are not magenta and expects the whole surface. A pixel the
            // plan took for hidden, but that nothing painted later, would keep the magenta of the
            // first frame and lower the count.
            EXPECT_EQ(planned.CountDifferent(0, 0, Width, Height, {255, 0, 255, 255}), Width * Height)
                << what;
        }
    }
}

TEST_F(SdlRendererTest, TranslucentFillOnASolidFillTakesTheBlendedColour) {
    // The translucent red lies wholly inside the white fill, so one blended colour holds for all
    // of it: red stays 255, while green and blue fall from 255 to about 128.
    renderer->Draw(ListOf({FillRectCommand{{0, 0, 100, 100}, {1, 1, 1, 1}},
                           FillRectCommand{{10, 10, 50, 50}, {1, 0, 0, 0.5f}}}));
    const Pixel blended = Shot().At(30, 30);
    EXPECT_EQ(blended.r, 255);
    EXPECT_NEAR(blended.g, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
    EXPECT_EQ(blended.a, 255);
}

// An opaque fill can replace the clear only if it reaches every pixel. The second draw is one
// column narrower, so the pixels at Width - 1 can get their navy from nothing but the clear.
TEST_F(SdlRendererTest, FirstOpaqueFillOverTheWholeSurfaceStandsForTheClear) {
    renderer->Draw(ListOf({FillRectCommand{{0, 0, Width, Height}, red}}));
    EXPECT_EQ(Shot().CountDifferent(0, 0, Width, Height, redPixel), 0);
    // One pixel short of the surface: the clear colour still shows there.
    renderer->Draw(ListOf({FillRectCommand{{0, 0, Width - 1, Height}, red}}));
    const Picture shot = Shot();
    EXPECT_EQ(shot.At(Width - 1, 10), navyPixel);
    EXPECT_EQ(shot.At(Width - 2, 10), redPixel);
}

TEST_F(SdlRendererTest, NineSliceKeepsCornersAtBorderScaleAndStretchesTheRest) {
    // 30 x 30: 10-pixel red corners, green edges, blue middle.
    MakeSprite("panel", 30, 30, [](int x, int y) {
        const bool sideX = x < 10 || x >= 20;
        const bool sideY = y < 10 || y >= 20;
        if (sideX && sideY) return SDL_Color{255, 0, 0, 255};
        if (sideX || sideY) return SDL_Color{0, 255, 0, 255};
        return SDL_Color{0, 0, 255, 255};
    });
    ASSERT_EQ(renderer->SpriteSize("panel"), (engine::Vector2{30, 30}));
    // The panel covers columns 20 to 179 and rows 30 to 129. Borders of 10 sprite pixels at scale
    // 2 take 20 on each side, which leaves columns 40 to 159 and rows 50 to 109 for the stretched
    // middle. So (170, 80) lies in the right edge and is green, while (45, 55) is just inside the
    // middle and is blue.
    engine::SpriteCommand panel{"panel", {20, 30, 160, 100}, Color{}, {10, 10, 10, 10}, 2};
    renderer->Draw(ListOf({panel}));
    const Picture shot = Shot();
    constexpr Pixel green{0, 255, 0, 255};
    constexpr Pixel blue{0, 0, 255, 255};
    struct Case {
        int x, y;
        Pixel expected;
    };
    // Corners are 20 x 20 on screen (10 sprite pixels at scale 2), wherever the panel stretches.
    for (auto [x, y, expected] : std::vector<Case>{{22, 32, redPixel},
                                                   {38, 48, redPixel},
                                                   {178, 32, redPixel},
                                                   {178, 128, redPixel},
                                                   {22, 128, redPixel},
                                                   {45, 32, green},
                                                   {100, 40, green},
                                                   {22, 55, green},
                                                   {170, 80, green},
                                                   {45, 55, blue},
                                                   {100, 80, blue},
                                                   {19, 80, navyPixel}})
        EXPECT_EQ(shot.At(x, y), expected) << x << ", " << y;
}

TEST_F(SdlRendererTest, NineSliceTooSmallForItsBordersShrinksThemEvenly) {
    MakeSprite("panel", 30, 30, [](int x, int y) {
        return (x < 10 || x >= 20) && (y < 10 || y >= 20) ? SDL_Color{255, 0, 0, 255}
                                                          : SDL_Color{0, 255, 0, 255};
    });
    // Borders of 10 at scale 2 want 20 pixels on each side, 40 in all, but the panel is only 20
    // wide and high. Both sides are halved to 10, so the corners meet in the middle without
    // overlapping or reaching outside the rectangle.
    renderer->Draw(ListOf({engine::SpriteCommand{"panel", {0, 0, 20, 20}, Color{}, {10, 10, 10, 10}, 2}}));
    const Picture shot = Shot();
    // Four corners of 10 x 10 fill the 20 x 20 panel; nothing of the edges is left.
    EXPECT_EQ(shot.CountDifferent(0, 0, 20, 20, redPixel), 0);
    EXPECT_EQ(shot.At(20, 5), navyPixel);
}

TEST_F(SdlRendererTest, SpriteIsTintedByItsColour) {
    MakeSprite("dot", 4, 4, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
    // The tint multiplies the sprite's channels, so a white sprite shows the tint itself: 255 * 0,
    // 255 * 1 and 255 * 0 give pure green. The 4 x 4 sprite is stretched to 40 x 40, and the probe
    // sits in its centre.
    renderer->Draw(ListOf({engine::SpriteCommand{"dot", {0, 0, 40, 40}, Color{0, 1, 0, 1}, {}, 1}}));
    EXPECT_EQ(Shot().At(20, 20), (Pixel{0, 255, 0, 255}));
}

// On a window's surface the renderer copies and blends untinted pieces itself, at their own size and
// stretched, with alpha or without; tinted and faded ones it leaves to SDL. The picture must be the one SDL
// draws all alone.
TEST_F(SdlRendererTest, WindowSurfaceShowsThePiecesSdlWouldDraw) {
    // 30 x 30: corners fading out towards the outside, translucent edges, an opaque middle.
    MakeSprite("panel", 30, 30, [](int x, int y) {
        // Distance to the nearest side, from 0 at the rim to 14 in the centre. Pixels at 10 or
        // more form the opaque 10 x 10 middle; the others get an alpha from 0 * 25 + 5 = 5 to 9 *
        // 25 + 5 = 230, so no border pixel is fully clear or fully opaque and each one has to be
        // blended.
        const int fromEdge = std::min({x, y, 29 - x, 29 - y});
        if (fromEdge >= 10) return SDL_Color{40, 90, 200, 255};
        return SDL_Color{static_cast<Uint8>(200 - x * 5), static_cast<Uint8>(y * 8), 120,
                         static_cast<Uint8>(fromEdge * 25 + 5)};
    });
    MakeSprite("tile", 12, 12, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(x * 20), static_cast<Uint8>(y * 20), 77, 255};
    });
    // A PNG without alpha, as squared paper is.
    engine::SurfaceHandle paper(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Rows are pitch bytes apart, which SDL may make longer than the 3 bytes per pixel
            // need, so the row offset must use pitch and not the width. RGB24 stores red, green
            // and blue in that byte order.
            Uint8* pixel = static_cast<Uint8*>(paper->pixels) + y * paper->pitch + x * 3;
            pixel[0] = static_cast<Uint8>(x * 30);
            pixel[1] = 200;
            pixel[2] = static_cast<Uint8>(y * 30);
        }
    // Saving it into the sprite folder as paper.png is what lets the commands below name it
    // "paper". If the save failed, the picture would lack these pieces in both renderings and
    // still compare equal, so the test stops here instead.
    ASSERT_EQ(IMG_SavePNG(paper.get(), (sprites.Path() / "paper.png").c_str()), 0);
    // The list mixes pieces at their own size (30 x 30, 12 x 12, 8 x 8) with stretched ones, and
    // plain pieces with a tinted and a faded one. The clip covers columns 100 to 146 and rows 20
    // to 52 and ends inside the stretched middle of the last panel, so a piece also has to be
    // painted in part.
    const std::vector<engine::DrawCommand> commands{
        FillRectCommand{{0, 0, Width, Height}, {0.9f, 0.85f, 0.6f, 1}},
        engine::SpriteCommand{"panel", {6, 8, 120, 90}, Color{}, {10, 10, 10, 10}, 1.5f},
        engine::SpriteCommand{"panel", {130, 10, 30, 30}, Color{}, {}, 1},
        engine::SpriteCommand{"tile", {140, 60, 12, 12}, Color{}, {}, 1},
        engine::SpriteCommand{"tile", {160, 60, 30, 41}, Color{}, {}, 1},
        engine::SpriteCommand{"paper", {150, 110, 45, 40}, Color{}, {}, 1},
        engine::SpriteCommand{"paper", {4, 140, 8, 8}, Color{}, {}, 1},
        engine::SpriteCommand{"panel", {20, 100, 60, 50}, Color{1, 0.5f, 0.5f, 1}, {10, 10, 10, 10}, 1},
        engine::SpriteCommand{"panel", {90, 100, 60, 50}, Color{1, 1, 1, 0.5f}, {10, 10, 10, 10}, 1},
        engine::PushClipCommand{{100, 20, 47, 33}},
        engine::SpriteCommand{"panel", {90, 15, 70, 60}, Color{}, {10, 10, 10, 10}, 1},
        engine::PopClipCommand{},
    };
    engine::SdlRendererSetup plain;
    plain.PlanFills = false;
    // Both renderers get the same pixel format, so the comparison is not disturbed by a difference
    // in how colours are stored. Only the setup and the second argument, which selects painting
    // straight into the surface, change between the two.
    Open(std::move(plain), false, SDL_PIXELFORMAT_RGB888);
    renderer->Draw(ListOf(commands));
    const Picture bySdl = OnSurface();
    Open({}, true, SDL_PIXELFORMAT_RGB888);
    renderer->Draw(ListOf(commands));
    EXPECT_EQ(OnSurface().CountDifferent(bySdl), 0);
    // Guards the comparison above: two blank pictures would be equal as well. More than 10,000
    // pixels must differ from the top left one, which shows only the paper fill.
    EXPECT_GT(bySdl.CountDifferent(0, 0, Width, Height, bySdl.At(0, 0)), 10000);
}

TEST_F(SdlRendererTest, MissingOrPathLikeSpriteIsAbsentAndLogged) {
    engine::LogCapture log;
    EXPECT_FALSE(renderer->SpriteSize("nothing-here").has_value());
    EXPECT_TRUE(log.Contains("nothing-here"));
    MakeSprite("inside", 2, 2, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
    EXPECT_FALSE(renderer->SpriteSize("../inside").has_value());
    EXPECT_FALSE(renderer->SpriteSize("sub/inside").has_value());
    // Drawing it is harmless and draws nothing.
    renderer->Draw(ListOf({engine::SpriteCommand{"nothing-here", {0, 0, 40, 40}, Color{}, {}, 1}}));
    EXPECT_EQ(Shot().CountDifferent(0, 0, Width, Height, navyPixel), 0);
    // Neither the failed lookups nor the draw may count as a load. The sprite "inside" does exist,
    // but nothing asks for it by its plain name, so the count stays at zero.
    EXPECT_EQ(renderer->Count().SpritesLoaded, 0);
}

TEST_F(SdlRendererTest, SpriteIsReadFromDiskOnce) {
    MakeSprite("dot", 4, 4, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
    for (int frame = 0; frame < 3; ++frame)
        renderer->Draw(ListOf({engine::SpriteCommand{"dot", {0, 0, 8, 8}, Color{}, {}, 1}}));
    EXPECT_EQ(renderer->Count().SpritesLoaded, 1);
}

TEST_F(SdlRendererTest, TextDrawsGlyphsInItsColourFromOneCachedTexture) {
    const engine::TextCommand hello{"Hello, мир", {10, 10}, 24, false, red};
    renderer->Draw(ListOf({hello}, {0, 0, 0, 1}));
    // The text's position is the top left corner of its box, and these two measurements give the
    // box's size. Layout code can rely on them only if no ink falls outside, which the two equal
    // counts below establish.
    const float width = renderer->MeasureWidth(hello.text, 24, false);
    const float lineHeight = renderer->LineHeight(24);
    ASSERT_GT(width, 60);
    ASSERT_GT(lineHeight, 24);
    const Picture shot = Shot();
    const Pixel black{0, 0, 0, 255};
    const int inked =
        shot.CountDifferent(10, 10, static_cast<int>(width), static_cast<int>(lineHeight), black);
    EXPECT_GT(inked, 100);
    // Nothing outside the measured box.
    EXPECT_EQ(shot.CountDifferent(0, 0, Width, Height, black), inked);
    // The ink is red only, fully red where a glyph covers its pixel.
    int reddest = 0;
    for (int y = 10; y < 10 + static_cast<int>(lineHeight); ++y)
        for (int x = 10; x < 10 + static_cast<int>(width); ++x) {
            // Antialiasing may only weaken the red against the black ground. Any green would mean
            // that the glyph edges were blended with some other colour. The assertion leaves the
            // test at the first bad pixel, so a failure does not print thousands of lines.
            ASSERT_EQ(shot.At(x, y).g, 0) << x << ", " << y;
            reddest = std::max(reddest, shot.At(x, y).r);
        }
    EXPECT_EQ(reddest, 255);
    EXPECT_EQ(renderer->Count().TextTexturesMade, 1);

    // The same text in the same colour elsewhere, and again a frame later, makes no new texture.
    engine::TextCommand moved = hello;
    // Position is not part of what identifies a cached text. If it were, this copy would raise the
    // count to 2, and scrolling text would make a new texture for every step.
    moved.position = {20, 60};
    renderer->Draw(ListOf({hello, moved}));
    renderer->Draw(ListOf({moved}));
    EXPECT_EQ(renderer->Count().TextTexturesMade, 1);
}

TEST_F(SdlRendererTest, EachColourSizeAndWeightOfATextIsItsOwnCachedTexture) {
    const engine::TextCommand hello{"Hello", {10, 10}, 24, false, red};
    const auto with = [&](auto change) {
        engine::TextCommand changed = hello;
        change(changed);
        return changed;
    };
    struct Case {
        const char* what;
        engine::TextCommand command;
        // The running total after this case, not the number the case adds. The cases share one
        // renderer and depend on their order: "red again" and "green again" stay at 3 only because
        // their textures were made earlier.
        long texturesAfter;
    };
    // Colour, alpha, weight and size each make a texture of their own, which takes the total from
    // 1 to 5. Text with alpha 0 would draw nothing, so it must not make a texture either and the
    // total stays at 5.
    for (const auto& [what, command, texturesAfter] : std::vector<Case>{
             {"first", hello, 1},
             {"green", with([](auto& text) {
                  text.color = Color{0, 1, 0, 1};
              }),
              2},
             {"half-transparent red", with([](auto& text) { text.color.a = 0.5f; }), 3},
             {"red again", hello, 3},
             {"green again", with([](auto& text) {
                  text.color = Color{0, 1, 0, 1};
              }),
              3},
             {"bold", with([](auto& text) { text.bold = true; }), 4},
             {"larger", with([](auto& text) { text.sizePixels = 30; }), 5},
             {"invisible", with([](auto& text) { text.color.a = 0; }), 5},
         }) {
        renderer->Draw(ListOf({command}));
        EXPECT_EQ(renderer->Count().TextTexturesMade, texturesAfter) << what;
    }
}

TEST_F(SdlRendererTest, TranslucentTextBlendsByItsAlpha) {
    // Returns the strongest red in the whole picture. Large bold glyphs have pixels they cover
    // completely, and there the red over black is just 255 * alpha: 127.5 for a half and 63.75 for
    // a quarter. Partly covered edge pixels are weaker and do not affect the maximum.
    const auto reddest = [&](float alpha) {
        renderer->Draw(
            ListOf({engine::TextCommand{"Mark", {10, 10}, 40, true, {1, 0, 0, alpha}}}, {0, 0, 0, 1}));
        const Picture shot = Shot();
        int most = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) most = std::max(most, shot.At(x, y).r);
        return most;
    };
    EXPECT_EQ(reddest(1), 255);
    EXPECT_NEAR(reddest(0.5f), 128, 2);
    EXPECT_NEAR(reddest(0.25f), 64, 2);
    EXPECT_EQ(reddest(0), 0);
}

TEST_F(SdlRendererTest, BoldTextIsWiderThanRegular) {
    EXPECT_GT(renderer->MeasureWidth("Dictation", 20, true), renderer->MeasureWidth("Dictation", 20, false));
    EXPECT_EQ(renderer->MeasureWidth("", 20, false), 0);
}

TEST_F(SdlRendererTest, MeasuringTheSameTextTwiceAsksTheFontOnce) {
    const float first = renderer->MeasureWidth("Settings", 18, false);
    EXPECT_EQ(renderer->MeasureWidth("Settings", 18, false), first);
    // The second call must be answered from what the first one stored, so the count stays at 1.
    // Size belongs to the key: asking for 19 instead of 18 measures again and brings it to 2.
    EXPECT_EQ(renderer->Count().TextMeasured, 1);
    renderer->MeasureWidth("Settings", 19, false);
    EXPECT_EQ(renderer->Count().TextMeasured, 2);
}

TEST_F(SdlRendererTest, TextCacheDropsTheLeastRecentlyUsedBeyondItsBound) {
    engine::SdlRendererSetup small;
    // Room for two textures, so that the third text has to push one out.
    small.TextTextures = 2;
    Open(std::move(small));
    const auto text = [](std::string value) {
        return engine::TextCommand{std::move(value), {0, 0}, 16, false, Color{}};
    };
    renderer->Draw(ListOf({text("one"), text("two")}));
    renderer->Draw(ListOf({text("one")}));   // "two" is now the oldest
    renderer->Draw(ListOf({text("three")})); // and is dropped
    EXPECT_EQ(renderer->Count().TextTexturesMade, 3);
    // This is what tells use order from insertion order. Had the cache dropped its first entry,
    // "one" would have gone when "three" came in, and drawing it now would raise the count to 4.
    // The next draw shows that "two" was the one dropped.
    renderer->Draw(ListOf({text("one")}));
    EXPECT_EQ(renderer->Count().TextTexturesMade, 3);
    renderer->Draw(ListOf({text("two")}));
    EXPECT_EQ(renderer->Count().TextTexturesMade, 4);
}

TEST_F(SdlRendererTest, ClipCutsDrawingAndNestedClipsIntersect) {
    const FillRectCommand everything{{0, 0, Width, Height}, red};
    // The inner clip reaches from (50, 40) far beyond the outer one, which ends at 100. Their
    // intersection is columns 50 to 99 and rows 40 to 99, the 50 x 60 area counted below. A clip
    // that replaced the outer one would let red through at (100, 60) and (60, 100).
    renderer->Draw(
        ListOf({engine::PushClipCommand{{0, 0, 100, 100}}, engine::PushClipCommand{{50, 40, 200, 200}},
                everything, engine::PopClipCommand{}, FillRectCommand{{0, 0, 20, 20}, Color{0, 1, 0, 1}},
                engine::PopClipCommand{}, FillRectCommand{{180, 140, 20, 20}, Color{1, 1, 1, 1}}}));
    const Picture shot = Shot();
    EXPECT_EQ(shot.CountDifferent(50, 40, 50, 60, redPixel), 0);
    EXPECT_EQ(shot.At(49, 60), navyPixel);
    EXPECT_EQ(shot.At(100, 60), navyPixel);
    EXPECT_EQ(shot.At(60, 100), navyPixel);
    // After the inner pop only the outer clip holds; after both, nothing clips.
    EXPECT_EQ(shot.At(10, 10), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(shot.At(190, 150), (Pixel{255, 255, 255, 255}));
}

TEST_F(SdlRendererTest, DisjointClipsHideEverythingAndAnUnbalancedListDoesNotLeak) {
    // The two clips share no pixel. Their empty intersection must hide everything and must not be
    // taken for having no clip at all.
    renderer->Draw(
        ListOf({engine::PushClipCommand{{0, 0, 40, 40}}, engine::PushClipCommand{{100, 100, 40, 40}},
                FillRectCommand{{0, 0, Width, Height}, red}}));
    EXPECT_EQ(Shot().CountDifferent(0, 0, Width, Height, navyPixel), 0);
    // The next frame starts unclipped although the last one never popped.
    renderer->Draw(ListOf({FillRectCommand{{150, 150, 10, 10}, red}, engine::PopClipCommand{}}));
    EXPECT_EQ(Shot().At(155, 155), redPixel);
}

TEST_F(SdlRendererTest, TrianglesFillTheirAreaWithVertexColours) {
    engine::TrianglesCommand square;
    for (auto [x, y] : std::vector<std::pair<float, float>>{{20, 20}, {120, 20}, {120, 120}, {20, 120}})
        square.vertices.push_back({{x, y}, red});
    // Two triangles that share the diagonal from vertex 0 to vertex 2. The counted area runs
    // across that diagonal, so a gap between the triangles would show. It is inset by 2 pixels
    // because the exact coverage along the outer edges is not what this test settles.
    square.indices = {0, 1, 2, 0, 2, 3};
    renderer->Draw(ListOf({square}));
    const Picture shot = Shot();
    EXPECT_EQ(shot.CountDifferent(22, 22, 96, 96, redPixel), 0);
    EXPECT_EQ(shot.At(125, 70), navyPixel);
    EXPECT_EQ(shot.At(70, 15), navyPixel);
}

// A mesh of one opaque colour drawn again comes from the pixel runs SDL covered the first time: the same
// pixels, without SDL setting up its triangles each frame, also where it reaches past the surface's edges
// (a long picture's preview). Anything else is left to SDL every time.
TEST_F(SdlRendererTest, OneColourMeshDrawnAgainPaintsWhatSdlPaintedFromItsKeptRuns) {
    // The fractional corners put the slanted edges between pixel positions, where two ways of
    // rasterizing are most likely to disagree about a pixel.
    const std::vector<engine::Vector2> zigzag{
        {12.3f, 140.6f}, {60.5f, 18.2f}, {101.7f, 131.4f}, {187.1f, 9.9f}};
    const std::vector<engine::Vector2> offLeft{{-30.5f, 100.2f}, {90.4f, 40.7f}};
    const std::vector<engine::Vector2> offTopLeft{{-20.7f, -15.3f}, {150.2f, 90.6f}, {60.1f, -8.4f}};
    engine::TrianglesCommand twoColours = engine::BuildPolyline(zigzag, 9.5f, red);
    // One vertex of another colour is enough: the mesh can no longer be painted as runs of a
    // single colour, so none may be kept for it.
    twoColours.vertices.front().color = Color{0, 1, 0, 1};
    struct Case {
        const char* what;
        engine::TrianglesCommand mesh;
        long kept;
    };
    for (const auto& [what, mesh, kept] : std::vector<Case>{
             {"a thick zigzag", engine::BuildPolyline(zigzag, 9.5f, red), 1},
             {"a thin zigzag", engine::BuildPolyline(zigzag, 1.2f, Color{0.2f, 0.7f, 0.1f, 1}), 1},
             {"translucent", engine::BuildPolyline(zigzag, 9.5f, Color{1, 0, 0, 0.5f}), 0},
             {"two colours", twoColours, 0},
             {"reaching left of the surface", engine::BuildPolyline(offLeft, 7, red), 1},
             {"reaching left of and above the surface", engine::BuildPolyline(offTopLeft, 8.5f, red), 1},
         }) {
        Open({}, true);
        const DrawList list = ListOf({FillRectCommand{{0, 0, Width, Height}, navy}, mesh});
        renderer->Draw(list);
        const Picture bySdl = OnSurface();
        for (int frame = 0; frame < 2; ++frame) {
            // Without this the repeated list would equal the last frame and nothing would be
            // painted, so the kept runs would never be put to use. The picture from SDL is taken
            // after the first draw, before any repeat.
            renderer->Invalidate();
            renderer->Draw(list);
        }
        EXPECT_EQ(OnSurface().CountDifferent(bySdl), 0) << what;
        // Makes sure the mesh left a visible mark of more than 100 pixels. Otherwise a mesh that
        // SDL did not draw at all would match its empty repeat.
        EXPECT_EQ(bySdl.CountDifferent(0, 0, Width, Height, navyPixel) > 100, true) << what;
        EXPECT_EQ(renderer->Count().MeshesKept, kept) << what;
    }
}

// A line being drawn changes every frame; it is never rasterized for a frame it will not be drawn in again.
TEST_F(SdlRendererTest, MeshThatChangesEveryFrameIsNeverKept) {
    Open({}, true);
    for (int frame = 0; frame < 5; ++frame) {
        // The end point moves from x = 40 through 60, 80 and 100 to 120, so no mesh equals the one
        // before it. Keeping runs for any of them would be work without a later use.
        const std::vector<engine::Vector2> line{{10, 10}, {40.0f + 20.0f * static_cast<float>(frame), 120}};
        renderer->Draw(ListOf({engine::BuildPolyline(line, 6, red)}));
    }
    EXPECT_EQ(renderer->Count().MeshesKept, 0);
}

TEST_F(SdlRendererTest, OverlayIsDrawnOverEveryList) {
    // The overlay is set once and stays apart from the lists. The list drawn next fills the whole
    // surface with red, so black at (5, 5) is possible only if the overlay is painted after it.
    renderer->SetOverlay({FillRectCommand{{0, 0, 10, 10}, Color{0, 0, 0, 1}}});
    renderer->Draw(ListOf({FillRectCommand{{0, 0, Width, Height}, red}}));
    const Picture shot = Shot();
    EXPECT_EQ(shot.At(5, 5), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(shot.At(15, 5), redPixel);
}

TEST_F(SdlRendererTest, ScreenshotShowsTheLastDrawnListAndCountsOnlyDraws) {
    renderer->Draw(ListOf({FillRectCommand{{0, 0, 10, 10}, red}}));
    renderer->Draw(ListOf({FillRectCommand{{100, 100, 10, 10}, red}}));
    const Picture shot = Shot();
    EXPECT_EQ(shot.At(5, 5), navyPixel);
    EXPECT_EQ(shot.At(105, 105), redPixel);
    // The count is read after the screenshot was taken, so a screenshot that counted as a frame
    // would make it 3. The navy at (5, 5) shows in turn that a new list replaces the last one and
    // is not added to it.
    EXPECT_EQ(renderer->Count().FramesDrawn, 2);
    EXPECT_EQ(renderer->OutputSize(), (engine::Vector2{Width, Height}));
}

TEST_F(SdlRendererTest, ScreenshotIntoAMissingFolderFailsWithALogLine) {
    engine::LogCapture log;
    renderer->Draw(ListOf({}));
    // Two levels of the path do not exist. Saving does not create them: it returns false and
    // leaves a log line, and the caller has to supply an existing folder.
    EXPECT_FALSE(renderer->SaveScreenshot(shots.Path() / "no" / "such" / "shot.png"));
    EXPECT_TRUE(log.Contains("[Screenshot] cannot write"));
}

TEST_F(SdlRendererTest, AScreenshotOntoAFullDiskFailsAndLeavesNoTruncatedPicture) {
    engine::LogCapture log;
    renderer->Draw(ListOf({FillRectCommand{{0, 0, 10, 10}, red}}));
    const auto file = shots.Path() / "shot.png";
    bool saved = true;
    {
        // The inner block limits the full disk to the save itself, so it is over before the checks
        // look at the folder. That is why the result is declared outside the block.
        const FullDisk disk(64);
        saved = renderer->SaveScreenshot(file);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("[Screenshot] cannot write"));
    // Checks the final name and then the whole folder, because a picture cut short could be left
    // under either the requested name or a temporary one.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::is_empty(shots.Path())) << "no temp file stays behind";
}

// Fills and tinted sprites painted straight into the surface must give the pixels SDL's own fills and
// modulated blends give.
TEST_F(SdlRendererTest, PaintingIntoTheSurfaceItselfGivesSdlsOwnPixels) {
    // Alpha is 40, 90 or 140 in the three leftmost columns and topmost rows and 255 elsewhere.
    // With slice borders of 4, a single corner or edge piece therefore holds both translucent and
    // opaque pixels.
    MakeSprite("shade", 16, 16, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(16 * x), static_cast<Uint8>(255 - 16 * y), 200,
                         static_cast<Uint8>(x < 3 || y < 3 ? 40 + 50 * std::min(x, y) : 255)};
    });
    // Opaque, in bands of equal rows that differ at their right edge.
    MakeSprite("stripes", 6, 6, [](int x, int y) {
        // The integer division y / 2 gives rows in equal pairs with red at 0, 60 and 120. The last
        // column alone has a blue of 250, so rows must be compared over their full width before
        // one can stand for another.
        return SDL_Color{static_cast<Uint8>(60 * (y / 2)), 200, static_cast<Uint8>(x == 5 ? 250 : 10), 255};
    });
    const auto fill = [](PixelRect rect, Color color) { return FillRectCommand{rect, color}; };
    std::vector<engine::DrawCommand> commands{
        fill({0, 0, Width, Height}, {0.1f, 0.6f, 0.9f, 1}),
        engine::SpriteCommand{"stripes", {120, 4, 50, 90}, {1, 1, 1, 1}, {}, 1},
        engine::TextCommand{"Mark", {10, 10}, 40, true, {1, 1, 0, 1}},
        fill({3, 5, 150, 97}, {0, 0, 0, 0.55f}),
        fill({40, 20, 101, 33}, {1, 1, 1, 0.16f}),
        fill({0, 90, Width, 13}, {0.9f, 0.2f, 0.4f, 0.02f}),
        engine::PushClipCommand{{20, 20, 61, 61}},
        fill({0, 0, Width, Height}, {0.3f, 0.9f, 0.1f, 0.7f}),
        engine::PopClipCommand{},
        engine::SpriteCommand{"shade", {100, 60, 90, 70}, {0.2f, 0.5f, 0.9f, 1}, {4, 4, 4, 4}, 2},
        engine::SpriteCommand{"shade", {104, 66, 90, 70}, {0, 0, 0, 0.16f}, {4, 4, 4, 4}, 2},
        engine::SpriteCommand{"shade", {10, 110, 16, 16}, {0.9f, 0.9f, 0.3f, 0.8f}, {}, 1},
        engine::SpriteCommand{"shade", {40, 110, 37, 23}, {1, 1, 1, 1}, {}, 1},
    };
    engine::SdlRendererSetup plain;
    plain.PlanFills = false;
    // Passes a copy, since the same setup is used again below. Planning is off for both renderers,
    // which leaves painting straight into the surface as the only difference between the two
    // pictures.
    Open(plain);
    renderer->Draw(ListOf(commands));
    const Picture bySdl = Shot();
    Open(std::move(plain), true);
    renderer->Draw(ListOf(commands));
    EXPECT_EQ(Shot().CountDifferent(bySdl), 0);
}

// A frame that differs from the last in a few commands repaints only around them, and what the surface then
// holds is exactly the picture of painting the new frame whole.
TEST_F(SdlRendererTest, ChangedFramesRepaintOnlyTheirDamageAndEndAsAWholePaintWould) {
    MakeSprite("round", 12, 12, [](int x, int y) {
        const int dx = 2 * x - 11, dy = 2 * y - 11;
        // Doubling the coordinates keeps the centre of a 12 pixel wide sprite, at 5.5, in whole
        // numbers. Pixel (1, 5) gives 81 + 1 = 82 and is opaque; (0, 5) gives 121 + 1 = 122 and
        // gets alpha 60. Through those translucent corners the paper shows, so repainting the
        // button alone would blend it onto its own old pixels.
        return dx * dx + dy * dy < 100 ? SDL_Color{255, 255, 255, 255} : SDL_Color{255, 255, 255, 60};
    });
    const auto fill = [](PixelRect rect, Color color) {
        return engine::DrawCommand{FillRectCommand{rect, color}};
    };
    const auto button = [](Color tint) {
        return engine::DrawCommand{
            engine::SpriteCommand{"round", {30, 40, 90, 36}, tint, {4, 4, 4, 4}, 1.5f}};
    };
    const engine::DrawCommand label{engine::TextCommand{"Play", {45, 45}, 20, true, {0, 0, 0, 1}}};
    const engine::DrawCommand paper = fill({0, 0, Width, Height}, {1, 1, 1, 1});
    const engine::DrawCommand dim = fill({0, 0, Width, Height}, {0, 0, 0, 0.55f});
    struct Step {
        const char* what;
        std::vector<engine::DrawCommand> commands;
        // The one rectangle repainted, when the step names one.
        std::optional<SDL_Rect> damage;
    };
    // Each step is compared with the one before it, so their order matters. The moved mark damages
    // both its old and its new place: columns 150 to 174 and rows 100 to 129, hence 25 x 30. The
    // clip for the label ends at column 39 and the label starts at 45, so it vanishes without its
    // own command changing. Steps without a rectangle have only their picture checked in the loop.
    const std::vector<Step> steps{
        {"the first frame", {paper, button({1, 1, 1, 1}), label}, SDL_Rect{0, 0, Width, Height}},
        {"the button is hovered", {paper, button({0.96f, 0.96f, 0.96f, 1}), label}, SDL_Rect{30, 40, 90, 36}},
        {"a mark appears",
         {paper, button({0.96f, 0.96f, 0.96f, 1}), label, fill({150, 100, 20, 20}, {1, 0, 0, 1})},
         SDL_Rect{150, 100, 20, 20}},
        {"the mark moves",
         {paper, button({0.96f, 0.96f, 0.96f, 1}), label, fill({155, 110, 20, 20}, {1, 0, 0, 1})},
         SDL_Rect{150, 100, 25, 30}},
        {"the label is clipped away",
         {paper, button({1, 1, 1, 1}), engine::PushClipCommand{{0, 0, 40, 160}}, label,
          engine::PopClipCommand{}},
         std::nullopt},
        {"a dim comes over it all", {paper, button({1, 1, 1, 1}), label, dim}, SDL_Rect{0, 0, Width, Height}},
        {"the same again", {paper, button({1, 1, 1, 1}), label, dim}, std::nullopt},
    };
    // Opened once for all steps, because the surface has to carry its pixels from one step to the
    // next.
    Open({}, true);
    for (const auto& [what, commands, damage] : steps) {
        renderer->Draw(ListOf(commands));
        if (damage) {
            ASSERT_EQ(renderer->LastDamage().size(), 1u) << what;
            const SDL_Rect& rect = renderer->LastDamage().front();
            // SDL_Rect is a plain C struct without an equality operator, so the four fields are
            // compared as tuples.
            EXPECT_EQ(std::tie(rect.x, rect.y, rect.w, rect.h),
                      std::tie(damage->x, damage->y, damage->w, damage->h))
                << what;
        }
        // What the partial repaints have left on the surface, read before Shot is called for the
        // picture to compare it with.
        const Picture incremental = OnSurface();
        EXPECT_EQ(incremental.CountDifferent(Shot()), 0) << what;
    }
    // Refers to the last step of the loop, which repeats the list before it.
    EXPECT_TRUE(renderer->LastDamage().empty()) << "an equal frame repaints nothing";
}

// A command equal to the last frame's keeps the ops it was expanded to, though the list it came from is gone.
TEST_F(SdlRendererTest, UnchangedCommandsPaintFromTheirKeptExpansionAsAFreshOneWould) {
    MakeSprite("round", 12, 12, [](int x, int y) {
        const int dx = 2 * x - 11, dy = 2 * y - 11;
        return dx * dx + dy * dy < 100 ? SDL_Color{255, 255, 255, 255} : SDL_Color{255, 255, 255, 60};
    });
    const auto frame = [](Color mark) {
        // Builds a new list on each call, so the second frame can match the first only by the
        // values of its commands, not by their address. Three of the four commands are equal
        // between the calls. The translucent mark comes last, which forces the sprites beneath it
        // to be painted again when its colour changes.
        return ListOf(
            {FillRectCommand{{0, 0, Width, Height}, {1, 1, 1, 1}},
             engine::SpriteCommand{"round", {30, 40, 90, 36}, {0.3f, 0.6f, 0.9f, 1}, {4, 4, 4, 4}, 1.5f},
             engine::SpriteCommand{"round", {20, 90, 50, 50}, Color{1, 1, 1, 1}, {4, 4, 4, 4}, 2},
             FillRectCommand{{25, 35, 110, 110}, mark}});
    };
    Open({}, true);
    renderer->Draw(frame({1, 0, 0, 0.3f}));
    // Only the mark changed, and its box holds both sprites: they are painted again from the kept ops.
    renderer->Draw(frame({0, 0, 1, 0.3f}));
    ASSERT_EQ(renderer->LastDamage().size(), 1u);
    const Picture kept = OnSurface();
    // A new renderer has no earlier frame to draw on and must expand every command afresh. The
    // first renderer's picture has already been copied out above.
    Open({}, true);
    renderer->Draw(frame({0, 0, 1, 0.3f}));
    EXPECT_EQ(kept.CountDifferent(OnSurface()), 0);
}

TEST_F(SdlRendererTest, InvalidatedRendererRepaintsTheWholeFrame) {
    const std::vector<engine::DrawCommand> commands{FillRectCommand{{10, 10, 20, 20}, red}};
    renderer->Draw(ListOf(commands));
    renderer->Draw(ListOf(commands));
    // The second of two equal frames has no damage, which shows that the full repaint after
    // Invalidate comes from that call and not from the list.
    EXPECT_TRUE(renderer->LastDamage().empty());
    renderer->Invalidate();
    renderer->Draw(ListOf(commands));
    ASSERT_EQ(renderer->LastDamage().size(), 1u);
    EXPECT_EQ(renderer->LastDamage().front().w, Width);
    EXPECT_EQ(renderer->LastDamage().front().h, Height);
}

TEST_F(SdlRendererTest, StretchedSpritePiecesAreMadeOnceAndReused) {
    MakeSprite("dot", 4, 4, [](int x, int) { return SDL_Color{255, static_cast<Uint8>(60 * x), 0, 200}; });
    for (int frame = 0; frame < 3; ++frame) {
        // Equal frames would otherwise paint nothing after the first, and the count would stay at
        // 1 whether or not stretched pieces were kept.
        renderer->Invalidate();
        renderer->Draw(ListOf({engine::SpriteCommand{"dot", {0, 0, 40, 40}, Color{}, {}, 1},
                               engine::SpriteCommand{"dot", {50, 0, 40, 40}, Color{0, 0, 1, 0.5f}, {}, 1}}));
    }
    // One size of one sprite, whatever its tint.
    EXPECT_EQ(renderer->Count().PiecesStretched, 1);
}

TEST_F(SdlRendererTest, StretchedPiecesBeyondTheirBoundDropTheLeastRecentlyUsed) {
    MakeSprite("dot", 4, 4, [](int x, int) { return SDL_Color{255, static_cast<Uint8>(60 * x), 0, 200}; });
    const auto drawAt = [&](float side) {
        renderer->Draw(ListOf({engine::SpriteCommand{"dot", {0, 0, side, side}, Color{}, {}, 1}}));
    };
    struct Case {
        // The bound in pixels, counted on the stretched pieces and not on their sprites. The 40 x
        // 40 piece takes 1600 and the 30 x 30 piece 900.
        long budget;
        long stretchedAfterwards;
    };
    // 40 x 40 and 30 x 30 take 2,500 pixels together.
    for (auto [budget, stretchedAfterwards] : std::vector<Case>{{2500, 2}, {2499, 4}, {1000, 1}}) {
        engine::SdlRendererSetup setup;
        setup.StretchedPixels = budget;
        Open(std::move(setup));
        // With 2500 both pieces fit and each is stretched once. With 2499 each new piece pushes
        // out the other, so all four draws stretch. With 1000 the large piece is not kept or
        // counted, and the small one is stretched once and survives. The side changes with every
        // draw, so no frame equals the last and Invalidate is not needed.
        for (float side : {40.0f, 30.0f, 40.0f, 30.0f}) drawAt(side);
        // A piece larger than the whole bound is never kept (SDL stretches it each time) and drops nothing.
        EXPECT_EQ(renderer->Count().PiecesStretched, stretchedAfterwards) << budget;
    }
}
