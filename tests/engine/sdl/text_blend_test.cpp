#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/text_blend.h"
#include "surface_bytes.h"

#include <gtest/gtest.h>

namespace {

using namespace surface_bytes;

// A window's surface: every alpha along x, every level below along y, the padding byte varied too.
struct Grid {
    engine::SurfaceHandle text = Surface(SDL_PIXELFORMAT_ARGB8888, 256, 256);
    engine::SurfaceHandle bySdl = Surface(SDL_PIXELFORMAT_RGB888, 256, 256);
    engine::SurfaceHandle byUs = Surface(SDL_PIXELFORMAT_RGB888, 256, 256);

    // `strokes`: every other run of eight pixels opaque, as inside a glyph's strokes.
    explicit Grid(unsigned level, bool strokes = false) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const Uint32 alpha = strokes && (x / 8) % 2 == 0 ? 255 : Uint32(x);
                PixelAt(*text, x, y) =
                    alpha << 24 | level << 16 | ((level * 7 + y) & 255) << 8 | (255 - level);
            }
        FillWithLevels(*bySdl);
        FillWithLevels(*byUs);
        SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
    }
};

} // namespace

TEST(TextBlendTest, BlendsEveryAlphaOverEveryLevelToTheBytesSdlWrites) {
    for (bool strokes : {false, true})
        for (unsigned level : {0u, 1u, 77u, 128u, 200u, 254u, 255u}) {
            Grid grid(level, strokes);
            ASSERT_TRUE(engine::CanBlendText(grid.text->format->format, *grid.byUs));
            ASSERT_EQ(SDL_BlitSurface(grid.text.get(), nullptr, grid.bySdl.get(), nullptr), 0);
            const SDL_Rect whole{0, 0, 256, 256};
            engine::BlendText(*grid.byUs, static_cast<const Uint8*>(grid.text->pixels), grid.text->pitch,
                              whole, whole);
            EXPECT_TRUE(SameBytes(*grid.bySdl, *grid.byUs)) << "level " << level << " strokes " << strokes;
        }
}

TEST(TextBlendTest, BlendsOnlyThePartInsideItsAreaFromTheMatchingPixels) {
    Grid grid(90);
    // The run placed off the origin, cut to an area whose width is no multiple of four.
    const SDL_Rect place{3, 5, 240, 240};
    const SDL_Rect area{10, 9, 131, 77};
    ASSERT_EQ(BlitWithin(*grid.text, *grid.bySdl, place, area), 0);
    engine::BlendText(*grid.byUs, static_cast<const Uint8*>(grid.text->pixels), grid.text->pitch, place,
                      area);
    EXPECT_TRUE(SameBytes(*grid.bySdl, *grid.byUs));
}

// On a window's surface the renderer blends text itself; the picture is the one SDL's copy gives.
TEST(TextBlendTest, RendererOnAWindowSurfaceDrawsTextAsSdlDoes) {
    engine::SdlLibraries libraries;
    const auto drawn = [](bool direct) {
        engine::SurfaceHandle surface = Surface(SDL_PIXELFORMAT_RGB888, 220, 120);
        engine::RendererHandle sdl(SDL_CreateSoftwareRenderer(surface.get()));
        engine::SdlRendererSetup setup;
        if (direct) setup.Surface = surface.get();
        engine::SdlRenderer renderer(*sdl, std::move(setup));
        renderer.Draw({{0.2f, 0.3f, 0.4f, 1},
                       {engine::FillRectCommand{{0, 60, 220, 60}, {0.9f, 0.8f, 0.1f, 1}},
                        engine::TextCommand{"Dictée, мир", {4, 40}, 30, true, {1, 1, 1, 1}},
                        engine::TextCommand{"Faded", {120, 70}, 24, false, {0.1f, 0.2f, 0.9f, 0.45f}},
                        engine::PushClipCommand{{0, 0, 97, 200}},
                        engine::TextCommand{"Clipped run", {30, 5}, 28, false, {0.8f, 0.1f, 0.3f, 1}},
                        engine::PopClipCommand{}}});
        return surface;
    };
    const engine::SurfaceHandle bySdl = drawn(false);
    const engine::SurfaceHandle byUs = drawn(true);
    // The padding byte is SDL's own business; the colours must match.
    int differing = 0;
    int textPixels = 0;
    for (int y = 0; y < bySdl->h; ++y)
        for (int x = 0; x < bySdl->w; ++x) {
            differing += (PixelAt(*bySdl, x, y) & 0xFFFFFF) != (PixelAt(*byUs, x, y) & 0xFFFFFF);
            const Uint32 background = y < 60 ? PixelAt(*bySdl, 0, 0) : PixelAt(*bySdl, 0, 119);
            textPixels += (PixelAt(*bySdl, x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
        }
    EXPECT_GT(textPixels, 500);
    EXPECT_EQ(differing, 0);
}
