/*
 * Blends one tinted sprite onto two surfaces that start out identical, once with SDL's colour and
 * alpha modulation and once with TintedPieces, then compares every byte. SDL's blit is the
 * reference, so both targets need the same fill, place and tint for the comparison to mean
 * anything.
 */
#include "engine/sdl/tinted_pieces.h"
#include "surface_bytes.h"

#include <gtest/gtest.h>

using namespace surface_bytes;

// A tinted panel corner: runs of clear, opaque and translucent pixels and groups of eight mixing clear with
// opaque, over a window's surface whose padding byte varies, must come out as SDL's modulated blend writes
// it, byte for byte.
TEST(TintedPiecesTest, ClearOpaqueAndTranslucentRunsGiveSdlsBytes) {
    constexpr int width = 72;
    constexpr int height = 40;
    engine::SpriteTexture sprite{nullptr, Surface(SDL_PIXELFORMAT_ABGR8888, width, height), width, height};
    const auto alphaAt = [](int x, int y) {
        if (x < 16) return 0;
        if (x < 32) return 255;
        // In the eight pixels from x = 32 to 39, x = 33, 36 and 39 are clear and the other five
        // opaque, so no such group is uniform.
        if (x < 48) return x % 3 == 0 ? 0 : 255;
        return (x * 37 + y * 11) & 255;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Uint8* pixel = static_cast<Uint8*>(sprite.Pixels->pixels) + y * sprite.Pixels->pitch + x * 4;
            pixel[0] = static_cast<Uint8>(x * 3);
            pixel[1] = static_cast<Uint8>(255 - y * 5);
            pixel[2] = static_cast<Uint8>(x * y);
            pixel[3] = static_cast<Uint8>(alphaAt(x, y));
        }
    // The first tint is fully opaque; the second has alpha 200, so the sprite's own alpha is
    // scaled as well.
    for (const SDL_Color tint : {SDL_Color{200, 120, 50, 255}, SDL_Color{90, 255, 180, 200}}) {
        auto bySdl = Surface(SDL_PIXELFORMAT_RGB888, width + 10, height + 6);
        auto byUs = Surface(SDL_PIXELFORMAT_RGB888, width + 10, height + 6);
        FillWithLevels(*bySdl);
        FillWithLevels(*byUs);
        const SDL_Rect place{5, 3, width, height};
        SDL_SetSurfaceColorMod(sprite.Pixels.get(), tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(sprite.Pixels.get(), tint.a);
        SDL_SetSurfaceBlendMode(sprite.Pixels.get(), SDL_BLENDMODE_BLEND);
        ASSERT_EQ(BlitWithin(*sprite.Pixels, *bySdl, place, place), 0);
        // Modulation goes back to neutral before the second path runs, so the tint reaches it
        // through Get's argument alone.
        SDL_SetSurfaceColorMod(sprite.Pixels.get(), 255, 255, 255);
        SDL_SetSurfaceAlphaMod(sprite.Pixels.get(), 255);
        engine::TintedPieces pieces(100'000);
        const engine::TintedPieces::Piece* piece =
            pieces.Get("corner", sprite, {0, 0, width, height}, width, height, tint, *byUs->format);
        ASSERT_NE(piece, nullptr);
        engine::TintedPieces::Blend(*byUs, *piece, place, place);
        EXPECT_TRUE(SameBytes(*bySdl, *byUs)) << int(tint.a);
    }
}
