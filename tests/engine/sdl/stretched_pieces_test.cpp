#include "engine/sdl/stretched_pieces.h"
#include "surface_bytes.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace surface_bytes;

// Rows of a stretched piece are grouped into runs of equal rows, and only equal rows: here the sprite's rows
// differ only in their last pixel, so a comparison that stops short of it would join them.
TEST(StretchedPiecesTest, RowsOfAStretchedPieceAreGroupedIntoRunsOfEqualRows) {
    constexpr int width = 8;
    constexpr int height = 6;
    engine::SpriteTexture sprite{nullptr, Surface(SDL_PIXELFORMAT_ABGR8888, width, height), width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            PixelAt(*sprite.Pixels, x, y) = x == width - 1 ? 0xFF000000u | Uint32(y / 2) * 90 : 0xFF336699u;
    auto target = Surface(SDL_PIXELFORMAT_RGB888, 64, 64);
    engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    engine::StretchedPieces pieces(*renderer, 100'000);
    constexpr int stretchedWidth = 12;
    constexpr int stretchedHeight = 40;
    const engine::StretchedPieces::Kept kept =
        pieces.Get("column", sprite, {0, 0, width, height}, stretchedWidth, stretchedHeight);
    ASSERT_NE(kept.Texture, nullptr);
    ASSERT_EQ(kept.FirstOfRun.size(), size_t{stretchedHeight});

    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(kept.Texture, nullptr, &pixels, &pitch), 0);
    const auto row = [&](int y) { return static_cast<const Uint8*>(pixels) + y * pitch; };
    const auto same = [&](int first, int second) {
        return std::memcmp(row(first), row(second), stretchedWidth * 4) == 0;
    };
    int runs = 0;
    for (int y = 0; y < stretchedHeight; ++y) {
        const int first = kept.FirstOfRun[static_cast<size_t>(y)];
        EXPECT_TRUE(same(first, y)) << y;
        if (first == y) {
            ++runs;
            if (y > 0) {
                EXPECT_FALSE(same(y - 1, y)) << "row " << y << " should join the run above";
            }
        } else {
            EXPECT_EQ(first, kept.FirstOfRun[static_cast<size_t>(y - 1)]) << y;
        }
    }
    SDL_UnlockTexture(kept.Texture);
    // Three bands of equal rows, each with blended rows between them.
    EXPECT_GE(runs, 3);
    EXPECT_LT(runs, stretchedHeight / 2);
}
