#include "engine/paint/row_blends.h"

#include "engine/paint/paint_tier.h"
#include "engine/paint/row_kernels.h"

namespace engine {

namespace {

const RowKernels& Active() {
    switch (ActiveTier()) {
    case PaintTier::Plain:
        return plainKernels;
    case PaintTier::Vector128:
        return vector128Kernels;
#ifdef DICTATION_PAINT_WIDE_TIERS
    case PaintTier::Vector256:
        return vector256Kernels;
    case PaintTier::Vector512:
        return vector512Kernels;
#endif
    default:
        return vector128Kernels;
    }
}

} // namespace

void FillRow(std::uint32_t* row, int width, std::uint32_t pixel) {
    Active().Fill(row, width, pixel);
}

void DimRows(std::uint8_t* first, int pitch, int width, int height, PixelBytes adds, PixelBytes keeps) {
    Active().Dim(first, pitch, width, height, adds, keeps);
}

void ScaleAndAddRow(std::uint8_t* row, const std::uint8_t* adds, const std::uint8_t* keeps, int width) {
    Active().ScaleAndAdd(row, adds, keeps, width);
}

void BlendSpriteRow(std::uint8_t* row, const std::uint8_t* sprite, int width) {
    Active().BlendSprite(row, sprite, width);
}

void CopySpriteRow(std::uint8_t* row, const std::uint8_t* sprite, int width) {
    Active().CopySprite(row, sprite, width);
}

void BlendTextRow(std::uint8_t* row, const std::uint8_t* text, int width) {
    Active().BlendText(row, text, width);
}

} // namespace engine
