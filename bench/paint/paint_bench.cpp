// The software painter's blends over a whole 1080 x 1920 window surface, at every tier the processor has
// (the argument: 0 plain, 1 sse2 or neon, 2 avx2, 3 avx512), so each tier's loops are timed side by side.
#include "engine/paint/paint_tier.h"
#include "engine/sdl/blend_fill.h"
#include "engine/sdl/piece_blend.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/text_blend.h"
#include "engine/sdl/tinted_pieces.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

constexpr int width = 1080;
constexpr int height = 1920;
// Source and target rectangle alike in every blend below, so nothing is scaled or offset and each
// iteration covers all 2,073,600 pixels.
const SDL_Rect whole{0, 0, width, height};

// Fills every byte, the fourth of each pixel included, with a repeatable pattern. Here x counts
// bytes, not pixels, and the sum wraps at 256: byte 40 of row 1 is 280 + 13 = 293, stored as 37.
// Rows are stepped by pitch, which may exceed width * 4.
engine::SurfaceHandle Surface(Uint32 format) {
    engine::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 4; ++x)
            bytes[y * surface->pitch + x] = static_cast<std::uint8_t>(x * 7 + y * 13);
    return surface;
}

// Alpha as a page's pictures and labels have it: long clear and opaque runs with soft edges between.
std::uint8_t AlphaAt(int x, int y, int clearShare) {
    // Runs are 12 pixels wide and shift by one every 5 rows. With a clearShare of 4, row 0 gives 0
    // at x = 0 (run 0), 255 at x = 60 (run 5) and a soft 60 at x = 108 (run 9: 3132 wrapped at
    // 256).
    const int run = (x / 12 + y / 5) % 10;
    if (run < clearShare) return 0;
    if (run < 9) return 255;
    return static_cast<std::uint8_t>(x * 29 + y);
}

engine::SurfaceHandle WithAlpha(Uint32 format, int clearShare) {
    engine::SurfaceHandle surface = Surface(format);
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    // Both formats passed in hold alpha in the top eight bits, byte 3 on a little-endian machine;
    // the colour bytes keep their pattern.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bytes[y * surface->pitch + x * 4 + 3] = AlphaAt(x, y, clearShare);
    return surface;
}

// Called before any surface is made. SkipWithError does not leave the benchmark function, so the
// caller must return on false. The cap is not lifted afterwards; each benchmark sets its own.
bool AtTier(benchmark::State& state) {
    const auto tier = static_cast<engine::PaintTier>(state.range(0));
    if (tier > engine::FastestTier()) {
        state.SkipWithError("the processor lacks this tier");
        return false;
    }
    engine::CapTier(tier);
    state.SetLabel(std::string(engine::NameOf(tier)));
    return true;
}

void Tiers(benchmark::internal::Benchmark* bench) {
    // DenseRange includes both ends, so each benchmark is registered for tiers 0, 1, 2 and 3.
    bench->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
}

void BM_FullScreenDim(benchmark::State& state) {
    if (!AtTier(state)) return;
    engine::SurfaceHandle target = Surface(SDL_PIXELFORMAT_RGB888);
    // The target is not refilled, so each pass blends over the result of the one before.
    for (auto _ : state) engine::BlendFill(*target, whole, {20, 23, 26, 140});
}
BENCHMARK(BM_FullScreenDim)->Apply(Tiers);

void BM_SpriteBlend(benchmark::State& state) {
    if (!AtTier(state)) return;
    engine::SurfaceHandle target = Surface(SDL_PIXELFORMAT_RGB888);
    engine::SurfaceHandle sprite = WithAlpha(SDL_PIXELFORMAT_ABGR8888, 4);
    for (auto _ : state)
        engine::BlendPiece(*target, static_cast<const Uint8*>(sprite->pixels), sprite->pitch, whole, whole);
}
BENCHMARK(BM_SpriteBlend)->Apply(Tiers);

void BM_SpriteCopy(benchmark::State& state) {
    if (!AtTier(state)) return;
    engine::SurfaceHandle target = Surface(SDL_PIXELFORMAT_RGB888);
    engine::SurfaceHandle sprite = Surface(SDL_PIXELFORMAT_ABGR8888);
    for (auto _ : state)
        engine::CopyPiece(*target, SDL_PIXELFORMAT_ABGR8888, static_cast<const Uint8*>(sprite->pixels),
                          sprite->pitch, whole, whole);
}
BENCHMARK(BM_SpriteCopy)->Apply(Tiers);

void BM_Text(benchmark::State& state) {
    if (!AtTier(state)) return;
    engine::SurfaceHandle target = Surface(SDL_PIXELFORMAT_RGB888);
    // Seven runs in ten are clear, two opaque and one soft, against four, five and one for the
    // sprites.
    engine::SurfaceHandle text = WithAlpha(SDL_PIXELFORMAT_ARGB8888, 7);
    for (auto _ : state)
        engine::BlendText(*target, static_cast<const Uint8*>(text->pixels), text->pitch, whole, whole);
}
BENCHMARK(BM_Text)->Apply(Tiers);

void BM_TintedPiece(benchmark::State& state) {
    if (!AtTier(state)) return;
    engine::SurfaceHandle target = Surface(SDL_PIXELFORMAT_RGB888);
    engine::SpriteTexture sprite{nullptr, WithAlpha(SDL_PIXELFORMAT_ABGR8888, 4), width, height};
    engine::TintedPieces pieces(static_cast<long>(width) * height);
    // Fetched once, outside the loop, so only the blend of the finished piece is timed.
    const engine::TintedPieces::Piece* piece =
        pieces.Get("panel", sprite, whole, width, height, {90, 200, 120, 255}, *target->format);
    if (!piece) {
        state.SkipWithError("no piece");
        return;
    }
    for (auto _ : state) engine::TintedPieces::Blend(*target, *piece, whole, whole);
}
BENCHMARK(BM_TintedPiece)->Apply(Tiers);

} // namespace

BENCHMARK_MAIN();
