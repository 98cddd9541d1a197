#include "engine/sdl/blend_fill.h"
#include "engine/sdl/sdl_handles.h"
#include "surface_bytes.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using surface_bytes::PixelAt;

// Every level of every byte somewhere, the padding byte of a window's surface included.
engine::SurfaceHandle Varied(Uint32 format) {
    engine::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, format));
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            PixelAt(*surface, x, y) = Uint32((x * 31 + y * 17) & 255) << 24 | Uint32(x) << 16 |
                                      Uint32((255 - x + y * 3) & 255) << 8 | Uint32((x ^ y) & 255);
    return surface;
}

} // namespace

// The wide loops (four, eight and sixteen pixels a step, by arithmetic or by table) and the pixel-by-pixel
// tail must all write SDL's bytes, so rows of every width up to a few steps are blended, at every offset
// within a step, and then the whole surface, every level of every byte.
TEST(BlendFillTest, WritesTheBytesOfSdlsBlendedFillAtEveryWidthAndOffset) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888})
        for (SDL_Color color : {SDL_Color{20, 23, 26, 140}, SDL_Color{0, 0, 0, 41},
                                SDL_Color{255, 255, 255, 1}, SDL_Color{250, 10, 128, 254}}) {
            for (int width = 1; width <= 41; ++width) {
                const SDL_Rect row =
                    width == 41 ? SDL_Rect{0, 0, 256, 64} : SDL_Rect{width % 16, width, width, 2};
                engine::SurfaceHandle bySdl = Varied(format);
                engine::SurfaceHandle byUs = Varied(format);
                {
                    engine::RendererHandle software(SDL_CreateSoftwareRenderer(bySdl.get()));
                    ASSERT_NE(software, nullptr);
                    SDL_SetRenderDrawBlendMode(software.get(), SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(software.get(), color.r, color.g, color.b, color.a);
                    SDL_RenderFillRect(software.get(), &row);
                    SDL_RenderFlush(software.get());
                }
                ASSERT_TRUE(engine::BlendFill(*byUs, row, color));
                for (int y = 0; y < byUs->h; ++y)
                    ASSERT_EQ(std::memcmp(static_cast<Uint8*>(bySdl->pixels) + y * bySdl->pitch,
                                          static_cast<Uint8*>(byUs->pixels) + y * byUs->pitch, byUs->w * 4),
                              0)
                        << SDL_GetPixelFormatName(format) << " alpha " << int(color.a) << " width " << width
                        << " row " << y;
            }
        }
}
