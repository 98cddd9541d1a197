/*
 * Forwards each blend to the active tier's loops. The table is asked for on every call, so a new
 * cap applies from the next call on.
 */
#include "engine/paint/row_blends.h"

#include "engine/paint/row_kernels.h"

namespace engine {

void FillRow(std::uint32_t* row, int width, std::uint32_t pixel) {
    ActiveKernels().Fill(row, width, pixel);
}

void DimRows(std::uint8_t* first, int pitch, int width, int height, PixelBytes adds, PixelBytes keeps) {
    // The whole rectangle goes down in one call, so its rows share one table lookup.
    ActiveKernels().Dim(first, pitch, width, height, adds, keeps);
}

void ScaleAndAddRow(std::uint8_t* row, const std::uint8_t* adds, const std::uint8_t* keeps, int width) {
    ActiveKernels().ScaleAndAdd(row, adds, keeps, width);
}

void BlendSpriteRow(std::uint8_t* row, const std::uint8_t* sprite, int width) {
    ActiveKernels().BlendSprite(row, sprite, width);
}

void CopySpriteRow(std::uint8_t* row, const std::uint8_t* sprite, int width) {
    ActiveKernels().CopySprite(row, sprite, width);
}

void BlendTextRow(std::uint8_t* row, const std::uint8_t* text, int width) {
    ActiveKernels().BlendText(row, text, width);
}

} // namespace engine
