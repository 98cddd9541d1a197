#pragma once

#include <array>
#include <cstdint>

// Rows of 32-bit pixels whose bytes lie in memory as blue, green, red and a padding byte (a window's surface
// on a little-endian machine), each blended with the very integer arithmetic of SDL's software blits, so a
// picture painted here is the picture SDL would paint. Each runs the loops of ActiveTier().
namespace engine {

// Four bytes, one per byte of a pixel in memory order.
using PixelBytes = std::array<std::uint8_t, 4>;

// Writes `pixel` to `width` pixels.
void FillRow(std::uint32_t* row, int width, std::uint32_t pixel);
// A translucent fill over `height` rows `pitch` bytes apart from `first`: each byte becomes adds[byte] +
// below x keeps[byte] / 255, the same for every pixel.
void DimRows(std::uint8_t* first, int pitch, int width, int height, PixelBytes adds, PixelBytes keeps);
// A tinted piece made once: each byte becomes adds[i] + below x keeps[i] / 255, from arrays of four bytes a
// pixel.
void ScaleAndAddRow(std::uint8_t* row, const std::uint8_t* adds, const std::uint8_t* keeps, int width);
// A sprite's red, green, blue and alpha bytes blended over the row: each colour moves by alpha / 256 (an
// opaque pixel all the way, a clear one not at all) and the padding byte takes alpha plus what alpha leaves
// of it.
void BlendSpriteRow(std::uint8_t* row, const std::uint8_t* sprite, int width);
// The sprite's colours copied over the row in its order, the padding byte left as it was.
void CopySpriteRow(std::uint8_t* row, const std::uint8_t* sprite, int width);
// Text drawn in its colour (blue, green, red, alpha bytes) blended over the row: each term scaled by alpha,
// shifted down by 8, then added, the padding byte blended as a channel of 255.
void BlendTextRow(std::uint8_t* row, const std::uint8_t* text, int width);

} // namespace engine
