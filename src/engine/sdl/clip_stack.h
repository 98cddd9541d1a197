#pragma once

#include "engine/render/draw_list.h"

#include <optional>
#include <vector>

namespace engine {

// Nested clip rectangles: each one pushed is cut to the one around it, so an inner scroll view never draws
// outside an outer one.
class ClipStack {
  public:
    void Push(const PixelRect& rect);
    // A pop without a push is ignored.
    void Pop();
    void Clear() { rects.clear(); }

    // The rectangle in force (empty when the clips do not overlap), absent when nothing clips.
    std::optional<PixelRect> Current() const;

  private:
    std::vector<PixelRect> rects;
};

} // namespace engine
