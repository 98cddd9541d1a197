#include "engine/sdl/piece_blend.h"
#include "surface_bytes.h"

#include <gtest/gtest.h>
#include <span>
#include <utility>
#include <vector>

namespace {

using namespace surface_bytes;

// A sprite as a PNG loads (every alpha along x, its channels different levels) over a window's surface
// (every level along y, the padding byte varied too).
struct Grid {
    engine::SurfaceHandle sprite = Surface(SDL_PIXELFORMAT_ABGR8888, 256, 256);
    engine::SurfaceHandle bySdl = Surface(SDL_PIXELFORMAT_RGB888, 256, 256);
    engine::SurfaceHandle byUs = Surface(SDL_PIXELFORMAT_RGB888, 256, 256);

    Grid(unsigned level, SDL_BlendMode mode) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                Uint8* pixel = static_cast<Uint8*>(sprite->pixels) + y * sprite->pitch + x * 4;
                pixel[0] = static_cast<Uint8>(level);
                pixel[1] = static_cast<Uint8>((level * 7 + y) & 255);
                pixel[2] = static_cast<Uint8>(255 - level);
                pixel[3] = static_cast<Uint8>(x);
            }
        FillWithLevels(*bySdl);
        FillWithLevels(*byUs);
        SDL_SetSurfaceBlendMode(sprite.get(), mode);
    }
};

using Draw = void(SDL_Surface&, const Uint8*, int, const SDL_Rect&, const SDL_Rect&, std::span<const int>);

void Copy(SDL_Surface& target, const Uint8* pixels, int pitch, const SDL_Rect& place, const SDL_Rect& area,
          std::span<const int> firstOfRun) {
    engine::CopyPiece(target, SDL_PIXELFORMAT_ABGR8888, pixels, pitch, place, area, firstOfRun);
}

} // namespace

TEST(PieceBlendTest, BlendsAndCopiesEveryAlphaOverEveryLevelToTheBytesSdlWrites) {
    struct Case {
        SDL_BlendMode mode;
        Draw* draw;
    };
    for (const auto& [mode, draw] :
         {Case{SDL_BLENDMODE_BLEND, engine::BlendPiece}, Case{SDL_BLENDMODE_NONE, Copy}})
        for (unsigned level : {0u, 1u, 77u, 128u, 200u, 254u, 255u}) {
            Grid grid(level, mode);
            ASSERT_TRUE(engine::CanBlendPiece(grid.sprite->format->format, *grid.byUs));
            ASSERT_EQ(SDL_BlitSurface(grid.sprite.get(), nullptr, grid.bySdl.get(), nullptr), 0);
            const SDL_Rect whole{0, 0, 256, 256};
            draw(*grid.byUs, static_cast<const Uint8*>(grid.sprite->pixels), grid.sprite->pitch, whole, whole,
                 {});
            EXPECT_TRUE(SameBytes(*grid.bySdl, *grid.byUs)) << "mode " << mode << " level " << level;
        }
}

TEST(PieceBlendTest, BlendsOnlyThePartInsideItsAreaFromTheMatchingPixels) {
    Grid grid(90, SDL_BLENDMODE_BLEND);
    // The piece placed off the origin, cut to an area whose width is no multiple of four or eight.
    const SDL_Rect place{3, 5, 240, 240};
    const SDL_Rect area{10, 9, 131, 77};
    ASSERT_EQ(BlitWithin(*grid.sprite, *grid.bySdl, place, area), 0);
    engine::BlendPiece(*grid.byUs, static_cast<const Uint8*>(grid.sprite->pixels), grid.sprite->pitch, place,
                       area);
    EXPECT_TRUE(SameBytes(*grid.bySdl, *grid.byUs));
}

// A piece whose rows come in runs, each row read from the first of its run, placed off the origin and cut to
// an area that starts inside a run: the bytes are those of reading every row itself.
TEST(PieceBlendTest, RowsReadFromTheFirstOfTheirRunGiveTheBytesOfTheirOwn) {
    constexpr int run = 5;
    for (const auto& [mode, draw] : {std::pair<SDL_BlendMode, Draw*>{SDL_BLENDMODE_BLEND, engine::BlendPiece},
                                     std::pair<SDL_BlendMode, Draw*>{SDL_BLENDMODE_NONE, Copy}}) {
        Grid grid(90, mode);
        std::vector<int> firstOfRun(256);
        for (int y = 0; y < 256; ++y) {
            firstOfRun[static_cast<size_t>(y)] = y - y % run;
            for (int x = 0; x < 256; ++x)
                static_cast<Uint8*>(grid.sprite->pixels)[y * grid.sprite->pitch + x * 4 + 1] =
                    static_cast<Uint8>((y / run) * 37 + x);
        }
        const SDL_Rect place{3, 5, 240, 240};
        const SDL_Rect area{10, 9, 131, 77};
        ASSERT_EQ(BlitWithin(*grid.sprite, *grid.bySdl, place, area), 0);
        draw(*grid.byUs, static_cast<const Uint8*>(grid.sprite->pixels), grid.sprite->pitch, place, area,
             firstOfRun);
        EXPECT_TRUE(SameBytes(*grid.bySdl, *grid.byUs)) << "mode " << mode;
    }
}
