/*
 * Turns a percentage into a strip width and a label, with Init as the zero state.
 */
#include "core/boot/load_scale_controller.h"

#include <fmt/format.h>
#include <stdexcept>

void LoadScaleController::Init() {
    SetProcent(0);
}

void LoadScaleController::SetProcent(int proc) {
    if (!scale || !countProc) throw std::logic_error("LoadScaleController needs its strip and its label");
    // Linear and not clamped: widths 20 to 220 at 25 per cent give 20 + 2 * 25 = 70.
    const float width = minWidth + (maxWidth - minWidth) / 100 * static_cast<float>(proc);
    scale->SetSizeDelta({width, scale->SizeDelta().y});
    countProc->SetText(fmt::format("{}%", proc));
}

void LoadScaleController::OnCloned(const engine::CloneMap& map) {
    scale = map.Remap(scale);
    countProc = map.Remap(countProc);
}
