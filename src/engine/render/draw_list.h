#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

// A rectangle in window pixels: origin at the top left, y down, as the backend draws.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Border widths of a nine-sliced sprite, in the sprite's own pixels.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool operator==(const SliceBorder&) const = default;
};

struct FillRectCommand {
    PixelRect rect;
    Color color;
    bool operator==(const FillRectCommand&) const = default;
};

// A sprite by name (a PNG under assets/sprites), stretched or nine-sliced into the rectangle.
struct SpriteCommand {
    std::string sprite;
    PixelRect rect;
    Color color;
    SliceBorder border;
    // Pixels on screen per sprite pixel for the slice borders.
    float borderScale = 1;
    bool operator==(const SpriteCommand&) const = default;
};

// One run of text on one line, all in one style; the UI toolkit does the layout.
struct TextCommand {
    std::string text;
    // Top left of the run's line box.
    Vector2 position;
    float sizePixels = 14;
    bool bold = false;
    Color color;
    bool operator==(const TextCommand&) const = default;
};

struct Vertex {
    Vector2 position;
    Color color;
    bool operator==(const Vertex&) const = default;
};

// Coloured triangles, three indices each (polylines, rounded joins, shadows).
struct TrianglesCommand {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool operator==(const TrianglesCommand&) const = default;
};

// Everything until the matching PopClip is cut to the rectangle (intersected with any outer clip).
struct PushClipCommand {
    PixelRect rect;
    bool operator==(const PushClipCommand&) const = default;
};
struct PopClipCommand {
    bool operator==(const PopClipCommand&) const = default;
};

using DrawCommand = std::variant<FillRectCommand, SpriteCommand, TextCommand, TrianglesCommand,
                                 PushClipCommand, PopClipCommand>;

// One frame's drawing, back to front. Two equal lists draw the same picture, so an unchanged frame can be
// skipped by comparing it with the last one.
struct DrawList {
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
    bool operator==(const DrawList&) const = default;
};

} // namespace engine
