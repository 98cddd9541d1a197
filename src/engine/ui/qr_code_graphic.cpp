/*
 * Draws a QR matrix as a white square with black rectangles on top, one per horizontal run of dark
 * modules, all snapped to whole window pixels.
 */
#include "engine/ui/qr_code_graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The dark modules as one rectangle per run in a row, which keeps a large code to a few hundred
// rectangles; `module` pixels a module, the quiet zone included from (left, top).
std::vector<PixelRect> DarkRuns(const QrMatrix& matrix, float left, float top, float module) {
    std::vector<PixelRect> runs;
    // Turns a module index into a pixel offset past the quiet zone: with 3-pixel modules, index 0
    // lands at 12.
    const auto at = [&](int modules) {
        return module * static_cast<float>(modules + QrCodeGraphic::QuietModules);
    };
    for (int row = 0; row < matrix.Width; ++row) {
        for (int column = 0; column < matrix.Width;) {
            if (!matrix.At(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < matrix.Width && matrix.At(column, row)) ++column;
            runs.push_back(
                {left + at(start), top + at(row), module * static_cast<float>(column - start), module});
        }
    }
    return runs;
}

} // namespace

void QrCodeGraphic::SetMatrix(QrMatrix value) {
    matrix = std::move(value);
    SetDirty();
}

void QrCodeGraphic::Draw(DrawContext& context) const {
    if (matrix.Width <= 0) return;
    const PixelRect area = context.canvas.CanvasToWindow(context.transform.WorldRect());
    const int modules = matrix.Width + 2 * QuietModules;
    // Rounding down keeps modules whole and the code inside the area: a 21-module matrix needs 29
    // with its quiet zones, so 100 pixels give 3 per module and a side of 87.
    const float module = std::floor(std::min(area.width, area.height) / static_cast<float>(modules));
    // With less than one pixel per module nothing is drawn, not even the white square.
    if (module < 1) return;
    const float side = module * static_cast<float>(modules);
    const float left = std::round(area.x + (area.width - side) / 2);
    const float top = std::round(area.y + (area.height - side) / 2);
    const float alpha = ContextColor(context).a;
    const std::vector<PixelRect> runs = DarkRuns(matrix, left, top, module);
    context.commands.reserve(context.commands.size() + runs.size() + 1);
    // The white square must enter the list before the runs, which lie on top of it.
    context.commands.emplace_back(FillRectCommand{{left, top, side, side}, {1, 1, 1, alpha}});
    for (const PixelRect& run : runs) context.commands.emplace_back(FillRectCommand{run, {0, 0, 0, alpha}});
}

} // namespace engine
