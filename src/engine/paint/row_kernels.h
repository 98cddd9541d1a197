#pragma once

#include "engine/paint/row_blends.h"

#include <cstdint>

namespace engine {

// The row loops of one tier; each tier's file builds them from the one body in row_kernels.inc.
struct RowKernels {
    void (*Fill)(std::uint32_t* row, int width, std::uint32_t pixel);
    void (*Dim)(std::uint8_t* first, int pitch, int width, int height, PixelBytes adds, PixelBytes keeps);
    void (*ScaleAndAdd)(std::uint8_t* row, const std::uint8_t* adds, const std::uint8_t* keeps, int width);
    void (*BlendSprite)(std::uint8_t* row, const std::uint8_t* sprite, int width);
    void (*CopySprite)(std::uint8_t* row, const std::uint8_t* sprite, int width);
    void (*BlendText)(std::uint8_t* row, const std::uint8_t* text, int width);
};

// The loops of ActiveTier(), found once and again only when the cap changes: the blends of a frame ask for
// them a few thousand times.
const RowKernels& ActiveKernels();

extern const RowKernels plainKernels;
extern const RowKernels vector128Kernels;
#if defined(__x86_64__)
#define DICTATION_PAINT_WIDE_TIERS 1
extern const RowKernels vector256Kernels;
extern const RowKernels vector512Kernels;
#endif

} // namespace engine
