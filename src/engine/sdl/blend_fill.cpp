#include "engine/sdl/blend_fill.h"

#include "engine/paint/row_blends.h"
#include "engine/sdl/pixel_rects.h"

namespace engine {

namespace {

bool EightBitChannels(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0 &&
           (format.Amask == 0 || format.Aloss == 0);
}

// The byte of each channel in a pixel as it lies in memory.
int ByteOf(Uint32 mask) {
    for (int byte = 0; byte < 4; ++byte)
        if (mask == (0xFFu << (8 * byte))) return SDL_BYTEORDER == SDL_LIL_ENDIAN ? byte : 3 - byte;
    return -1;
}

} // namespace

void FillOpaque(SDL_Surface& surface, const SDL_Rect& rect, Uint32 pixel) {
    // Each row is a stream of its own, too short for the processor to see coming, and the first stores to
    // memory a frame has not touched yet wait on reading it in: the row a few below is asked for meanwhile.
    constexpr int rowsAhead = 3;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        if (y + rowsAhead < rect.y + rect.h) {
            const char* later =
                static_cast<const char*>(surface.pixels) + (y + rowsAhead) * surface.pitch + rect.x * 4;
            for (int at = 0; at < rect.w * 4; at += 64) __builtin_prefetch(later + at, 1);
        }
        FillRow(reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch) + rect.x,
                rect.w, pixel);
    }
}

ChannelBytes ChannelBytesOf(const SDL_PixelFormat& format) {
    if (!EightBitChannels(format)) return {};
    ChannelBytes bytes{true, ByteOf(format.Rmask), ByteOf(format.Gmask), ByteOf(format.Bmask),
                       format.Amask ? ByteOf(format.Amask) : -1};
    if (bytes.Red < 0 || bytes.Green < 0 || bytes.Blue < 0 || (format.Amask && bytes.Alpha < 0)) return {};
    return bytes;
}

bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color) {
    const ChannelBytes bytes = ChannelBytesOf(*surface.format);
    if (!bytes.Valid) return false;
    if (IsEmpty(rect)) return true;
    // Per byte of a pixel: what the colour adds, and what is kept of the byte below (a padding byte keeps
    // nothing and gets nothing, so it is written as 0, as SDL writes it).
    PixelBytes adds{0, 0, 0, 0};
    PixelBytes keeps{0, 0, 0, 0};
    const auto rest = static_cast<std::uint8_t>(255 - color.a);
    adds[bytes.Red] = static_cast<std::uint8_t>(color.r * color.a / 255u);
    adds[bytes.Green] = static_cast<std::uint8_t>(color.g * color.a / 255u);
    adds[bytes.Blue] = static_cast<std::uint8_t>(color.b * color.a / 255u);
    keeps[bytes.Red] = keeps[bytes.Green] = keeps[bytes.Blue] = rest;
    if (bytes.Alpha >= 0) {
        adds[bytes.Alpha] = color.a;
        keeps[bytes.Alpha] = rest;
    }
    DimRows(static_cast<std::uint8_t*>(surface.pixels) + rect.y * surface.pitch + rect.x * 4, surface.pitch,
            rect.w, rect.h, adds, keeps);
    return true;
}

} // namespace engine
