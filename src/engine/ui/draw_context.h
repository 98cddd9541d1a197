#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

#include <vector>

namespace engine {

class Canvas;
class RectTransform;

// What a graphic needs to draw itself: where its commands go and how canvas units become pixels.
struct DrawContext {
    std::vector<DrawCommand>& commands;
    const Canvas& canvas;
    // The drawing graphic's own transform.
    const RectTransform& transform;
    // Absent in a UI without a backend: sprites have no known size and text cannot be measured.
    IRenderer* renderer = nullptr;
    // The product of the alphas of the canvas groups above the graphic.
    float alpha = 1;
};

} // namespace engine
